#pragma once

#include <array>

#include "engine/math/bounds.h"
#include "engine/math/rotation.h"

namespace engine {

/// A box or a capsule, placed in the world. A sphere is a capsule without length, and a point one without radius.
struct Shape {
    bool isBox = false;
    Vec3 center{0};
    Quat rotation = kNoRotation;  ///< Of a box.
    Vec3 halfSize{0};             ///< Of a box, along its own axes.
    Vec3 halfSpine{0};            ///< Of a capsule: from its centre to the centre of one cap.
    float radius = 0;             ///< Of a capsule.

    static Shape box(const Vec3& center, const Vec3& halfSize, const Quat& rotation = kNoRotation) {
        return {.isBox = true, .center = center, .rotation = rotation, .halfSize = halfSize};
    }
    static Shape sphere(const Vec3& center, float radius) { return {.center = center, .radius = radius}; }
    static Shape capsule(const Vec3& oneCap, const Vec3& otherCap, float radius) {
        return {.center = (oneCap + otherCap) / 2.0f, .halfSpine = (otherCap - oneCap) / 2.0f, .radius = radius};
    }

    Shape movedBy(const Vec3& offset) const {
        Shape moved = *this;
        moved.center += offset;
        return moved;
    }
    Bounds bounds() const;
    /// Scaled to nothing, so that nothing can touch it.
    bool isEmpty() const { return radius <= 0 && halfSize == Vec3(0); }
    /// A box's corners, or those of the tightest box round a capsule. Bits 0, 1 and 2 of the index say +x, +y and +z.
    std::array<Vec3, 8> corners() const;
};

}  // namespace engine
