#pragma once

// Distances and sweeps between shapes, worked out exactly. Bullet's general convex tests are off by a tenth of a unit
// against a box the size of the city's ground, which heroes snap to every frame.

#include <optional>

#include "engine/physics/shape.h"

namespace engine {

/// A sweep that starts no deeper than this inside a shape starts on its surface.
inline constexpr float kSkin = 0.01f;
/// Solid shapes this close are in contact, so that resting on something does not flicker.
inline constexpr float kContactGap = 0.02f;

/// How one shape lies to another.
struct Separation {
    float gap = 0;   ///< Negative when they overlap.
    Vec3 normal{0};  ///< Out of the second shape, toward the first.
    Vec3 point{0};   ///< On the second shape.
};

/// The places where two shapes meet: enough of them for one to rest on the other.
struct Patch {
    std::array<Separation, 4> points;
    int count = 0;

    void add(const Separation& point) {
        if (count < std::ssize(points)) points[count++] = point;
    }
};

/// Where a sweep first touches a shape.
struct Strike {
    float distance = 0;
    Vec3 normal{0};
    Vec3 point{0};
};

/// A capsule that is sunk into a box comes out by the top or a side, never through the floor.
Separation separation(const Shape& capsule, const Shape& other);
/// Empty when they are further apart than `margin`.
Patch patchBetween(const Shape& first, const Shape& second, float margin);
/// `direction` has length 1. There is no strike on a shape that the capsule starts inside, or only grazes.
std::optional<Strike> sweep(const Shape& capsule, const Vec3& direction, float reach, const Shape& target);

}  // namespace engine
