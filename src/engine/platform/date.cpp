/*
 * Reads a date from text and tells the current one, which the game's options can fix in place of
 * the clock's.
 */
#include "engine/platform/date.h"

#include <chrono>
#include <ctime>

#include "engine/base/text.h"
#include "engine/game.h"

namespace engine {

std::optional<Date> Date::parse(std::string_view text) {
    const List<std::string> fields = split(text, '-');
    if (fields.count() != 3 || fields[0].size() != 4 || fields[1].size() != 2 || fields[2].size() != 2) return {};
    const auto year = parseInt(fields[0]), month = parseInt(fields[1]), day = parseInt(fields[2]);
    // The calendar check knows month lengths and leap years: 2024-02-29 passes, 2023-02-29 does
    // not.
    if (!year || !month || !day || !(std::chrono::year(*year) / *month / *day).ok()) return {};
    return Date{*year, *month, *day};
}

Date today() {
    if (const auto& fixed = service<GameOptions>().date) return *fixed;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `tm` counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace engine
