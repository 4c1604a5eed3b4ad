/*
 * An axis-aligned box that grows by taking in points or other boxes. Emptiness is encoded in the
 * corners, with low above high, so the first include needs no special case.
 */
#pragma once

#include <limits>

#include "engine/math/vector.h"

namespace engine {

/// A box along the axes. It starts out empty.
struct Bounds {
    // The extremes are neutral for min and max: including one point sets both corners to it.
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    bool empty() const { return low.x > high.x; }
    Vec3 center() const { return (low + high) / 2.0f; }
    Vec3 size() const { return empty() ? Vec3(0) : high - low; }
    float distanceTo(const Vec3& point) const { return distance(point, glm::min(glm::max(point, low), high)); }
    // Boxes that merely touch count as overlapping.
    bool overlaps(const Bounds& other) const {
        return low.x <= other.high.x && other.low.x <= high.x && low.z <= other.high.z && other.low.z <= high.z &&
               low.y <= other.high.y && other.low.y <= high.y;
    }

    void include(const Vec3& point) { include(Bounds{point, point}); }
    void include(const Bounds& other) {
        low = glm::min(low, other.low);
        high = glm::max(high, other.high);
    }

    Bounds widened(float margin) const { return empty() ? *this : Bounds{low - margin, high + margin}; }

    /// The box that holds this one after it has been moved, turned and scaled.
    Bounds transformed(const Mat4& matrix) const {
        if (empty()) return *this;
        const Vec3 middle(matrix * Vec4(center(), 1));
        // Absolute values make every axis add to the reach instead of cancelling. A box of size 2,
        // 1, 1 turned 90 degrees about y comes out as 1, 1, 2.
        const glm::mat3 spread(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        const Vec3 reach = spread * size() / 2.0f;
        return {middle - reach, middle + reach};
    }
};

}  // namespace engine
