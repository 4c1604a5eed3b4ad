/*
 * Conversions, sums and steps on numbers and vectors that stay defined at the extremes.
 */
#include "engine/math/vector.h"

#include <climits>

namespace engine {

int truncateToInt(float value) {
    // Clamps as double, because a float can't hold INT_MAX exactly.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

int roundToInt(float value) {
    return truncateToInt(std::round(value));
}

int saturatingAdd(int a, int b) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}

float stepToward(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

Vec3 stepToward(const Vec3& from, const Vec3& to, float step) {
    const float gap = distance(from, to);
    return gap <= step || gap == 0 ? to : from + (to - from) * (step / gap);
}

float angleBetween(const Vec3& a, const Vec3& b) {
    // Adding 0 turns a dot product of -0 into +0; otherwise a zero vector could read as 180
    // degrees.
    return std::atan2(length(cross(a, b)), dot(a, b) + 0.0f) * kDegreesPerRadian;
}

}  // namespace engine
