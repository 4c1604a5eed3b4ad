/*
 * Works out the space a shape takes up in the world, as upright bounds or as eight corners that
 * turn with it.
 */
#include "engine/physics/shape.h"

namespace engine {

Bounds Shape::bounds() const {
    Vec3 reach = abs(halfSpine) + radius;
    if (isBox) {
        const glm::mat3 axes = mat3_cast(rotation);
        reach = abs(axes[0]) * halfSize.x + abs(axes[1]) * halfSize.y + abs(axes[2]) * halfSize.z;
    }
    return {center - reach, center + reach};
}

std::array<Vec3, 8> Shape::corners() const {
    const bool upright = halfSpine.x == 0 && halfSpine.z == 0;
    const Quat turn = isBox ? rotation : upright ? kNoRotation : turnBetween(kUp, halfSpine);
    // The radius is added on all three axes: a half spine of 0.5 with radius 0.3 gives 0.3, 0.8,
    // 0.3.
    const Vec3 half = isBox ? halfSize : kUp * length(halfSpine) + radius;
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[i] = center + turn * (half * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
    return corners;
}

}  // namespace engine
