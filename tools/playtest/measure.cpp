/*
 * Times frames one by one on a clock that never runs backwards, and sums them up with the memory
 * that the process occupies.
 */
#include "playtest/measure.h"

#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "engine/base/fault.h"
#include "engine/render/display.h"

namespace playtest {

double residentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // Both counts are in pages. If the file cannot be read they stay 0, and so does the result.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

std::string measure(Run& run, int frames, bool drawn) {
    if (frames < 1) fault("there is no frame to measure");
    // The first picture also compiles shaders and uploads meshes.
    if (drawn) run.display().draw();

    using Stopwatch = std::chrono::steady_clock;
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const Stopwatch::time_point start = Stopwatch::now();
        drawn ? run.drawnFrame() : run.frame();
        times.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
    }
    // Sorted times can be indexed by rank: of 200 frames, the median is entry 100 and the p99
    // entry 198. With a single frame all three figures are the same.
    std::ranges::sort(times);
    return fmt::format("frames={} median_ms={:.3f} p99_ms={:.3f} max_ms={:.3f} rss_mb={:.1f}", frames,
                       times[times.size() / 2], times[times.size() * 99 / 100], times.back(), residentMegabytes());
}

}  // namespace playtest
