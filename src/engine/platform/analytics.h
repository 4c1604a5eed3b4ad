#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "engine/base/services.h"

namespace engine {

/// Play statistics, as JSON lines in analytics.jsonl beside the preferences. Nothing leaves the machine.
class Analytics {
public:
    using Details = std::map<std::string, std::string>;

    /// Bytes. A full file becomes analytics.jsonl.previous, in place of the last one.
    static constexpr std::uintmax_t kFileLimit = 512 * 1024;

    Analytics();
    virtual ~Analytics() = default;

    virtual void start(const std::string& applicationId, const std::string& channel);
    virtual void beginPage(const std::string& page);
    virtual void endPage(const std::string& page);
    /// Recorded whether or not `start` was called.
    virtual void event(const std::string& id, float value, const Details& details);

private:
    void record(std::string_view type, const std::string& members);

    std::filesystem::path file_;  ///< Empty without a data folder, and after a failed write.
};

inline Analytics& analytics() {
    return service<Analytics>();
}

}  // namespace engine
