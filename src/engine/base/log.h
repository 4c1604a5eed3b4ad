#pragma once

#include <fmt/core.h>

#include <functional>
#include <set>
#include <string>

#include "engine/base/services.h"

namespace engine {

/// Where the run's messages go: standard error, unless a test or tool takes them.
class Log {
public:
    enum class Level { Debug, Warning, Error, Fault };

    bool verbose = false;  ///< Debug prints are dropped without it.
    std::function<void(Level, const std::string&)> sink;

    void write(Level level, const std::string& text);
    /// The distinct faults so far. Each is written once, however often it recurs.
    const std::set<std::string>& faults() const { return faults_; }
    void forgetFaults() { faults_.clear(); }

private:
    std::set<std::string> faults_;
};

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    Log& log = service<Log>();
    if (log.verbose) log.write(Log::Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    service<Log>().write(Log::Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    service<Log>().write(Log::Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
