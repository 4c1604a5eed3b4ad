#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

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
    /// Finishes a write that `setSoon` began.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// Whether these values were read from a file, the current one or the one before it: false on a first start.
    bool wereKept() const { return wereKept_; }
    bool has(std::string_view key) const { return values_.contains(key); }
    /// Empty for a key that has no value.
    std::string get(std::string_view key) const;
    /// A change is on the disk when this returns; an unchanged value costs nothing. A failed write is reported, leaves
    /// the old file whole, and is tried again by the next call.
    void set(const std::string& key, const std::string& value);
    /// Like `set`, but the disk is written on a thread of its own, so that a frame never waits for it. The change is on
    /// the disk soon after, and at the latest when the next `set` returns or these preferences end. A failure is
    /// reported by a later call.
    void setSoon(const std::string& key, const std::string& value);
    /// Waits until what `setSoon` was given is on the disk, and reports a failure.
    void finishWriting();
    /// Whether the last write that has finished failed, so that what these hold is not all on the disk.
    bool writesFail() const { return writeFailed_; }

    /// What the file that the last write replaced holds, when it reads whole.
    std::optional<Values> previous() const;
    /// Goes on from `previous`, as when the current file is damaged: its values take the place of these, and the next
    /// write sets the current file aside rather than keeping it as the previous one. False, changing nothing, when
    /// there is no whole previous file.
    bool goBack();
    /// Takes the current file for damaged, though it reads: the next write keeps it as such rather than as the
    /// previous one.
    void setAside();

private:
    class Writer;

    void change(const std::string& key, const std::string& value, bool waits);
    void load();
    void takeOutcome(std::error_code outcome);
    std::filesystem::path fileWith(std::string_view suffix) const;

    std::filesystem::path file_;
    Values values_;
    std::unique_ptr<Writer> writer_;  ///< With a data folder.
    bool wereKept_ = false;
    bool writeFailed_ = false;
    bool diskIsBehind_ = false;  ///< The file holds other values than these, as after `goBack`.
};

inline Preferences& preferences() {
    return service<Preferences>();
}

}  // namespace engine
