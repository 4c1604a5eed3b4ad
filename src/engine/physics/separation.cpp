/*
 * Measures how two shapes lie to each other, and gathers the points where they touch. A capsule is
 * handled as its spine: the nearest points are found on the bare segment, and the radius is taken
 * off the gap afterwards. Against a box this happens in the box's own space, where the box is a
 * plain range on each axis. Two boxes go to Bullet's box detector instead. patchBetween picks the
 * route, and turns the result round when the box comes first.
 */
#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/geometry.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-5f;
constexpr float kUndersideSlope = -0.7f;  ///< A face whose normal points further down than this is an underside.

/// How far along `center ± half` the point nearest to `point` lies, from -1 to 1.
float nearestAlong(const Vec3& center, const Vec3& half, const Vec3& point) {
    const float size = squaredLength(half);
    // A spine of no length, as in a sphere, would divide by zero; its centre is the answer.
    return size > 0 ? std::clamp(dot(point - center, half) / size, -1.0f, 1.0f) : 0;
}

Separation betweenCapsules(const Shape& a, const Shape& b) {
    const Vec3 apart = b.center - a.center;
    const Vec3 across = cross(a.halfSpine, b.halfSpine);
    const float skew = squaredLength(across);
    // This is where the endless lines through both spines come closest. For parallel spines the
    // division has no meaning, so the search starts from the middle of a.
    const float guess = skew > kTiny * kTiny ? dot(cross(apart, b.halfSpine), across) / skew : 0;

    Vec3 onA = a.center + a.halfSpine * std::clamp(guess, -1.0f, 1.0f);
    const Vec3 onB = b.center + b.halfSpine * nearestAlong(b.center, b.halfSpine, onA);
    // Clamping may have moved the point on b away from the guess, so the point on a is found again
    // from it.
    onA = a.center + a.halfSpine * nearestAlong(a.center, a.halfSpine, onB);

    const float span = distance(onA, onB);
    // Spines that cross give no direction to part them, so a fixed one stands in and the normal
    // keeps length 1.
    const Vec3 normal = span > kTiny ? (onA - onB) / span : kRight;
    return {span - a.radius - b.radius, normal, onB + normal * b.radius};
}

/// The point of `center ± half` nearest to a box round the origin. The squared distance has a slope that rises in
/// straight pieces, which bend where the spine crosses the plane of a face; its zero is on one of them.
Vec3 nearestToBox(const Vec3& center, const Vec3& half, const Vec3& box) {
    const auto slopeAt = [&](float along) {
        const Vec3 point = center + half * along;
        return dot(point - clamp(point, -box, box), half);
    };
    float low = -1, high = 1, lowSlope = slopeAt(low), highSlope = slopeAt(high);
    // The distance already grows from this end on. A spine of no length has slope 0 and leaves
    // here too, so the division at the end is never by zero.
    if (lowSlope >= 0) return center - half;
    if (highSlope <= 0) return center + half;

    // The bends come in no order. Each one inside the bracket narrows it, with the slope kept
    // below 0 at low and at least 0 at high, so after six faces no bend is left between them.
    for (int face = 0; face < 6; ++face) {
        const int axis = face / 2;
        if (half[axis] == 0) continue;
        const float bend = ((face % 2 ? box[axis] : -box[axis]) - center[axis]) / half[axis];
        if (bend <= low || bend >= high) continue;
        const float slope = slopeAt(bend);
        (slope < 0 ? low : high) = bend;
        (slope < 0 ? lowSlope : highSlope) = slope;
    }
    // The slope is straight here, so its zero follows by proportion: slopes of -3 at -1 and 1 at 0
    // put it at -0.25. Where the spine runs through the box the slope is 0, and the result is the
    // point where it enters.
    return center + half * (low - lowSlope * (high - low) / (highSlope - lowSlope));
}

/// The shallowest way out for a spine that passes through a box, in the box's own space.
Separation wayOut(const Vec3& center, const Vec3& half, const Vec3& inside, const Shape& box) {
    Separation best{.gap = -INFINITY};
    for (int face = 0; face < 6; ++face) {
        const int axis = face / 2;
        Vec3 normal(0);
        normal[axis] = face % 2 ? 1 : -1;
        const float centerGap = dot(center, normal) - box.halfSize[axis];
        // An underside is no way out, unless the capsule's centre has already come out below it by
        // the skin.
        if (centerGap < kSkin && (box.rotation * normal).y < kUndersideSlope) continue;

        // The whole spine has to clear the face, so its deeper end counts: a centre 0.3 under the
        // top with an upright half spine of 0.5 gives -0.8. The greatest gap is the shortest way
        // out.
        const float gap = centerGap - std::abs(half[axis]);
        if (gap <= best.gap) continue;
        best = {gap, normal, inside};
        best.point[axis] = normal[axis] * box.halfSize[axis];
    }
    return best;
}

Separation betweenCapsuleAndBox(const Shape& capsule, const Shape& box) {
    const Quat toBox = conjugate(box.rotation);
    const Vec3 center = toBox * (capsule.center - box.center);
    const Vec3 half = toBox * capsule.halfSpine;
    const Vec3 onSpine = nearestToBox(center, half, box.halfSize);
    const Vec3 onBox = clamp(onSpine, -box.halfSize, box.halfSize);

    const float span = distance(onSpine, onBox);
    // With the spine in the box the two points coincide, and dividing by the span would give no
    // usable normal.
    const Separation local =
        span > kTiny ? Separation{span, (onSpine - onBox) / span, onBox} : wayOut(center, half, onBox, box);
    return {local.gap - capsule.radius, box.rotation * local.normal, box.center + box.rotation * local.point};
}

Patch capsulePatch(const Shape& capsule, const Shape& other, float margin) {
    Patch patch;
    const Separation nearest = separation(capsule, other);
    if (nearest.gap > margin) return patch;
    patch.add(nearest);
    if (!other.isBox || capsule.halfSpine == Vec3(0)) return patch;

    // A capsule that lies on a face rests on both of its caps.
    constexpr float kSameFace = 0.99f;
    for (const Vec3& cap : {capsule.center - capsule.halfSpine, capsule.center + capsule.halfSpine}) {
        const Separation end = separation(Shape::sphere(cap, capsule.radius), other);
        // The nearest point often belongs to one of the caps already, and must not be counted
        // twice.
        const bool isNew = distance(end.point, nearest.point) > kSkin;
        // The normals may differ by about 8 degrees at most, which leaves out a cap that hangs
        // over an edge or meets another face.
        if (end.gap <= margin && isNew && dot(end.normal, nearest.normal) > kSameFace) patch.add(end);
    }
    return patch;
}

Patch boxPatch(const Shape& first, const Shape& second, float margin) {
    struct Collector : btDiscreteCollisionDetectorInterface::Result {
        Patch patch;
        float margin = 0;

        void setShapeIdentifiersA(int, int) override {}
        void setShapeIdentifiersB(int, int) override {}
        void addContactPoint(const btVector3& normal, const btVector3& point, btScalar gap) override {
            // The detector measures from the grown box, so the margin is added back: with a margin
            // of 0.02, a reported -0.005 is a true gap of 0.015.
            patch.add({gap + margin, fromBullet(normal), fromBullet(point)});
        }
    } collector;
    collector.margin = margin;

    // Bullet reports points only for boxes that overlap. Growing one by the margin makes it report
    // boxes that are merely close.
    const btBoxShape grownFirst(toBullet(first.halfSize + margin));
    const btBoxShape plainSecond(toBullet(second.halfSize));
    btDiscreteCollisionDetectorInterface::ClosestPointInput places;
    places.m_transformA = toBullet(first.center, first.rotation);
    places.m_transformB = toBullet(second.center, second.rotation);
    btBoxBoxDetector(&grownFirst, &plainSecond).getClosestPoints(places, collector, nullptr);
    return collector.patch;
}

}  // namespace

// The first shape is read as a capsule without a check, so a box has to be passed second.
Separation separation(const Shape& capsule, const Shape& other) {
    return other.isBox ? betweenCapsuleAndBox(capsule, other) : betweenCapsules(capsule, other);
}

Patch patchBetween(const Shape& first, const Shape& second, float margin) {
    if (!first.isBox) return capsulePatch(first, second, margin);
    if (second.isBox) return boxPatch(first, second, margin);

    Patch patch = capsulePatch(second, first, margin);
    // The patch was made with the roles swapped. Going along the old normal by the gap carries
    // each point from the first shape's surface to the second's.
    for (Separation& at : patch.points) at = {at.gap, -at.normal, at.point + at.normal * at.gap};
    return patch;
}

}  // namespace engine
