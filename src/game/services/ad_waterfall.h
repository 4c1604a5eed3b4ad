#pragma once

#include <optional>
#include <string>

/// The rules by which one kind of ad chooses its ad unit, as a view of the ads front's fields: requests fall from the
/// high price tier to the middle and the normal one, and a tier changes its unit after each of its ads.
struct AdWaterfall {
    struct Tier {
        std::string& current;
        std::string& first;
        std::string& second;
        const char* requestKey;  ///< How analytics calls a request at this tier.
    };

    Tier high, middle, normal;
    std::string& requested;  ///< The unit of the current request.

    /// Picks the tier of the next request and takes its unit. Only whether `unit` is empty counts.
    const Tier& request(const std::string& unit);
    /// Tiers are told apart by their units, so a high one that shares the middle one's counts as that.
    bool isAtMiddle() const { return requested == middle.current; }
    /// After a failure: what to ask `request` for next, or nothing when the tiers below have no unit to try.
    std::optional<std::string> fallBack();
    /// After a close: the tier that served moves on to its next unit, and requests start from the top again.
    void rotate();
    void useEverywhere(const std::string& unit);
};
