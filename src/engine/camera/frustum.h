#pragma once

#include <array>

#include "engine/math/bounds.h"

namespace engine {

/// The part of the world that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = transpose(worldToClip);
        for (int axis = 0; axis < 3; ++axis) {
            planes_[2 * axis] = rows[3] + rows[axis];
            planes_[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// May also be true of a box just outside one of its edges.
    bool touches(const Bounds& box) const {
        if (box.empty()) return false;
        const Vec3 center = box.center();
        const Vec3 half = box.high - center;
        return std::ranges::all_of(planes_, [&](const Vec4& plane) {
            return dot(Vec3(plane), center) + dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes_;  ///< Their normals point inward.
};

}  // namespace engine
