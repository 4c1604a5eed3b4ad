/*
 * Stands in for the analytics service and turns each call into a line of text, in the order of the
 * calls.
 */
#pragma once

#include <vector>

#include "engine/platform/analytics.h"

/// Keeps what would be reported, a line for each entry.
struct RecordedAnalytics : engine::Analytics {
    std::vector<std::string> lines;

    void start(const std::string& id, const std::string& channel) override { lines.push_back(id + " " + channel); }
    void beginPage(const std::string& page) override { lines.push_back("begin " + page); }
    void endPage(const std::string& page) override { lines.push_back("end " + page); }
    // An event gives one line for each detail, so one without details leaves no trace. The number
    // is dropped.
    void event(const std::string& id, float, const Details& details) override {
        for (const auto& [key, value] : details) lines.push_back(id + " " + key + " " + value);
    }
};
