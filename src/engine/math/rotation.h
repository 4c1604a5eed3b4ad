#pragma once

// Euler angles are degrees, applied z, then x, then y. Positive pitch looks down.

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace engine {

using Quat = glm::quat;

inline constexpr Quat kNoRotation{1, 0, 0, 0};

Quat fromAngles(const Vec3& degrees);
/// Each in [0, 360).
Vec3 toAngles(const Quat& rotation);
Quat turnAbout(const Vec3& axis, float degrees);
inline Quat fromYaw(float degrees) {
    return turnAbout(kUp, degrees);
}

/// The rotation whose forward axis is `forward`; no rotation for a zero vector.
Quat lookAlong(const Vec3& forward, const Vec3& up = kUp);
/// The shortest rotation that takes one direction to the other.
Quat turnBetween(const Vec3& from, const Vec3& to);
/// The heading of a direction, in [0, 360).
float yawOf(const Vec3& direction);

/// Along the shortest arc; the factor is clamped.
Quat blend(const Quat& from, const Quat& to, float factor);
Quat stepToward(const Quat& from, const Quat& to, float degrees);
float angleBetween(const Quat& a, const Quat& b);

/// Into [0, 360).
float wrapAngle(float degrees);
/// The shortest signed turn from one angle to another, in [-180, 180].
float angleDifference(float from, float to);

}  // namespace engine
