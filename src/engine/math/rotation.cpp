/*
 * Converts between Euler angles, directions and quaternions, and measures or limits turns between
 * them. Inputs without a direction give no rotation instead of NaN, which rests on normalized
 * returning zero for very short vectors.
 */
#include "engine/math/rotation.h"

namespace engine {

Quat turnAbout(const Vec3& axis, float degrees) {
    const Vec3 unit = normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(degrees * kRadiansPerDegree, unit);
}

Quat fromAngles(const Vec3& degrees) {
    const Vec3 half = degrees * (kRadiansPerDegree / 2);
    const Vec3 s = glm::sin(half);
    const Vec3 c = glm::cos(half);
    // The rightmost factor acts first, which gives the order z, x, y.
    return Quat(c.y, 0, s.y, 0) * Quat(c.x, s.x, 0, 0) * Quat(c.z, 0, 0, s.z);
}

Vec3 toAngles(const Quat& rotation) {
    // The columns are the turned axes; doubles keep the error small near the vertical.
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    // Looking straight up or down, yaw and roll are the same turn, and it is all read as yaw.
    const bool vertical = level < 1e-4;
    // Pitch comes out between -90 and 90 before wrapping, so angles needn't survive a round trip:
    // a pitch of 120 reads back as pitch 60, yaw 180, roll 180.
    const glm::dvec3 radians{std::atan2(-forward.y, level),
                             vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z),
                             vertical ? 0 : std::atan2(right.y, up.y)};
    const Vec3 degrees(glm::degrees(radians));
    return {wrapAngle(degrees.x), wrapAngle(degrees.y), wrapAngle(degrees.z)};
}

Quat lookAlong(const Vec3& forward, const Vec3& up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    const Vec3 x = normalized(cross(up, z));
    // When `up` is parallel to the view there is no sideways axis to build from.
    if (x == Vec3(0)) return turnBetween(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, cross(z, x), z)));
}

Quat turnBetween(const Vec3& from, const Vec3& to) {
    const Vec3 a = normalized(from);
    const Vec3 b = normalized(to);
    Vec3 axis = normalized(cross(a, b));
    // Opposite directions have no cross product, so any perpendicular axis will do: up, or right
    // if `a` is nearly vertical, minus its part along `a`. For equal directions the axis stays
    // zero, and turnAbout gives no rotation.
    if (axis == Vec3(0) && dot(a, b) < 0) axis = std::abs(a.y) < 0.9f ? kUp - a * a.y : kRight - a * a.x;
    return turnAbout(axis, angleBetween(a, b));
}

float yawOf(const Vec3& direction) {
    return wrapAngle(std::atan2(direction.x, direction.z) * kDegreesPerRadian);
}

Quat blend(const Quat& from, const Quat& to, float factor) {
    return glm::normalize(glm::slerp(from, to, clamp01(factor)));
}

float angleBetween(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, at most 180.
    return 2 * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kDegreesPerRadian;
}

Quat stepToward(const Quat& from, const Quat& to, float degrees) {
    const float gap = angleBetween(from, to);
    // With a gap of 90 and a step of 30 the factor is 1/3. Being within reach returns `to`
    // exactly.
    return gap <= degrees ? to : blend(from, to, degrees / gap);
}

float wrapAngle(float degrees) {
    // Rounding noise just below 0 must not read as almost a full turn.
    constexpr float kNoise = 1e-4f;
    // For -90 the floor is -1, giving 270.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped < 0 || wrapped > 360 - kNoise ? 0 : wrapped + 0.0f;
}

float angleDifference(float from, float to) {
    // From 350 to 10 the difference is -340, whose remainder is 20.
    return std::remainder(to - from, 360.0f);
}

}  // namespace engine
