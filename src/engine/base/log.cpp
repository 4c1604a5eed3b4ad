/*
 * Passes messages to the sink or else to standard error, and drops a fault whose text was already
 * written.
 */
#include "engine/base/log.h"

#include <array>
#include <cstdio>

namespace engine {

void Log::write(Level level, const std::string& text) {
    if (level == Level::Fault && !faults_.insert(text).second) return;
    if (sink) return sink(level, text);

    // In the order of Level, whose value is the index.
    static constexpr std::array kPrefixes{"", "warning: ", "error: ", "fault: "};
    std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<std::size_t>(level)], text.c_str());
}

}  // namespace engine
