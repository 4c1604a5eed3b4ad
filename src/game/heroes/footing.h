#pragma once

#include "engine/physics/casts.h"
#include "game/prelude.h"

/// What lies under a hero whose origin is at its feet. The hit's distance counts from the feet.
inline std::optional<Hit> groundUnder(const Vec3& feet, int mask = kAllLayers, float reach = kUnlimited) {
    // Rounding can leave the feet a hair inside a roof, and a ray from there would pass through it.
    constexpr float kLift = 0.1f;
    std::optional<Hit> ground = castRay(feet + kUp * kLift, -kUp, reach + kLift, mask);
    if (ground) ground->distance -= kLift;
    return ground;
}

inline constexpr int kStreetLayer = 9;  ///< The city's ground, without its roofs.
