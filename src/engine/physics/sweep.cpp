/*
 * Finds where a moving capsule first meets a shape. A bare point against a box is solved directly,
 * by cutting the ray with the three pairs of faces; anything else advances step by step, asking
 * separation for the gap each time. Both ways let a start within the skin count as a strike at
 * distance 0.
 */
#include "engine/physics/geometry.h"

namespace engine {
namespace {

constexpr float kParallel = 1e-6f;
constexpr float kGrazing = 1e-3f;  ///< The sine of the flattest angle at which a sweep strikes.
constexpr float kTouching = 2e-4f;
constexpr int kMostAdvances = 32;

std::optional<Strike> rayAgainstBox(const Vec3& origin, const Vec3& direction, float reach, const Shape& box) {
    const Quat toBox = conjugate(box.rotation);
    const Vec3 from = toBox * (origin - box.center);
    const Vec3 along = toBox * direction;

    float enter = -INFINITY, leave = INFINITY;
    int entryAxis = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(along[axis]) < kParallel) {
            // A ray that runs along these faces never crosses them, so it has to lie between them
            // from the start.
            if (std::abs(from[axis]) > box.halfSize[axis]) return {};
            continue;
        }
        const float farFace = std::copysign(box.halfSize[axis], along[axis]);
        leave = std::min(leave, (farFace - from[axis]) / along[axis]);
        // The ray is inside the box only once it has entered all three pairs of faces, so the last
        // entry counts and names the face that is struck.
        if (const float near = (-farFace - from[axis]) / along[axis]; near > enter) enter = near, entryAxis = axis;
    }
    // Distance along the ray becomes depth below the face: an entry 0.01 behind the start at a
    // slope of 0.5 is 0.005 deep, still within the skin.
    const float startDepth = -enter * std::abs(along[entryAxis]);
    if (enter > leave || enter > reach || leave < 0 || startDepth > kSkin) return {};

    Vec3 face(0);
    face[entryAxis] = along[entryAxis] > 0 ? -1 : 1;
    Strike strike{std::max(enter, 0.0f), box.rotation * face};
    strike.point = origin + direction * strike.distance;
    // Rounding must not leave the point under the face: the next ray may start from it.
    const float faceLevel = dot(box.center, strike.normal) + box.halfSize[entryAxis];
    strike.point += strike.normal * (faceLevel - dot(strike.point, strike.normal));
    return strike;
}

}  // namespace

std::optional<Strike> sweep(const Shape& capsule, const Vec3& direction, float reach, const Shape& target) {
    if (target.isBox && capsule.radius == 0 && capsule.halfSpine == Vec3(0)) {
        return rayAgainstBox(capsule.center, direction, reach, target);
    }

    // Both shapes are convex, so advancing to the plane that parts them never overshoots.
    float travelled = 0;
    for (int advance = 0; advance < kMostAdvances && travelled <= reach; ++advance) {
        const Separation now = separation(capsule.movedBy(direction * travelled), target);
        const float approach = -dot(direction, now.normal);
        if (approach < kGrazing || now.gap < -kSkin) return {};
        if (now.gap < kTouching) return Strike{travelled, now.normal, now.point};
        // Only the part of the motion that goes against the normal closes the gap: a gap of 1 at
        // an approach of 0.5 allows a move of 2.
        travelled += now.gap / approach;
    }
    return {};
}

}  // namespace engine
