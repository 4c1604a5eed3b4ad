/*
 * Picks ad units by price tier, remembering the current request in `requested`: failures step down
 * from it, and a close clears it.
 */
#include "game/services/ad_waterfall.h"

const AdWaterfall::Tier& AdWaterfall::request(const std::string& unit) {
    // With no unit named, a leftover `requested` means that the high tier has been tried.
    const Tier& tier = !unit.empty() ? normal : requested.empty() ? high : middle;
    requested = tier.current;
    return tier;
}

std::optional<std::string> AdWaterfall::fallBack() {
    // An empty unit would read as "start from the top", and fail round and round.
    if (!isAtMiddle() && !middle.current.empty()) {
        requested = middle.current;
        return "";
    }
    if (normal.current.empty()) return std::nullopt;
    return normal.current;
}

void AdWaterfall::rotate() {
    for (Tier* tier : {&normal, &middle, &high}) {
        // Cheapest first, so a unit shared by two tiers moves on only the cheaper.
        if (tier->current != requested) continue;
        tier->current = tier->current == tier->first ? tier->second : tier->first;
        break;
    }
    requested.clear();
}

void AdWaterfall::useEverywhere(const std::string& unit) {
    for (Tier* tier : {&normal, &middle, &high}) tier->current = tier->first = tier->second = unit;
}
