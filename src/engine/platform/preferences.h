#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/base/services.h"

namespace engine {

/// Texts by key that outlive the run, in one file of the data folder. The file before the last write is kept, and
/// stands in when the current one is damaged. Without a data folder nothing is kept.
class Preferences {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// Those in the run's data folder.
    Preferences();
    explicit Preferences(const std::filesystem::path& folder);

    bool has(std::string_view key) const { return values_.contains(key); }
    /// Empty for a key that has no value.
    std::string get(std::string_view key) const;
    /// A change is on the disk when this returns; an unchanged value costs nothing. A failed write is reported, leaves
    /// the old file whole, and is tried again by the next call.
    void set(const std::string& key, const std::string& value);

private:
    void load();
    void save();
    std::filesystem::path fileWith(std::string_view suffix) const;

    std::filesystem::path file_;
    Values values_;
    bool fileIsGood_ = false;  ///< Only a good file may become the previous one.
    bool writeFailed_ = false;
};

inline Preferences& preferences() {
    return service<Preferences>();
}

}  // namespace engine
