#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// A day of the calendar.
struct Date {
    int year = 1970;
    int month = 1;  ///< From 1.
    int day = 1;    ///< Of the month, from 1.

    /// "YYYY-MM-DD", and only a day that exists.
    static std::optional<Date> parse(std::string_view text);
    bool operator==(const Date&) const = default;
};

/// The local date, or the one that GameOptions fixes.
Date today();

}  // namespace engine
