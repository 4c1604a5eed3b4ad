#pragma once

// Space is left-handed: x right, y up, z forward. `length`, `distance`, `dot` and `cross` are glm's.

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline constexpr float kDegreesPerRadian = 180 / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

inline float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Halves round away from zero; what does not fit, or is no number, saturates instead of being undefined.
int roundToInt(float value);
int truncateToInt(float value);
/// a + b, stopping at the ends of the 32-bit range.
int saturatingAdd(int a, int b);

/// From `from` at 0 to `to` at 1; the factor is clamped.
template <class T>
T blend(const T& from, const T& to, float factor) {
    return from + (to - from) * clamp01(factor);
}

/// Where `value` lies between the two, clamped to [0, 1].
inline float fractionBetween(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

/// Length 1, or zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> normalized(const glm::vec<N, float>& v) {
    const float size = length(v);
    return size > 1e-5f ? v / size : glm::vec<N, float>(0);
}

inline float squaredLength(const Vec3& v) {
    return dot(v, v);
}

/// Without its height.
inline Vec3 flat(const Vec3& v) {
    return {v.x, 0, v.z};
}

inline Vec3 withHeight(const Vec3& v, float y) {
    return {v.x, y, v.z};
}

/// At most `step` closer to `to`.
float stepToward(float from, float to, float step);
Vec3 stepToward(const Vec3& from, const Vec3& to, float step);

/// Degrees in [0, 180]; 0 when either is zero.
float angleBetween(const Vec3& a, const Vec3& b);

}  // namespace engine
