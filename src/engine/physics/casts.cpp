/*
 * Sends rays, spheres and capsules through the colliders and reports what they meet. A ray is a
 * sphere of radius 0 and a line is a ray as long as the gap between its ends, so the casts all
 * come down to firstHit or allHits. Both bring the direction to length 1, which makes `reach` and
 * the distances of hits true lengths, and both look the colliders up through syncedColliders.
 */
#include "engine/physics/casts.h"

#include "engine/physics/collider_index.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

using Obstacle = ColliderIndex::Obstacle;

int castable(int mask) {
    // Clears one bit and leaves the rest: kAllLayers, which is -1, becomes -5.
    return mask & ~layerBit(kUncastLayer);
}

Hit hitOn(const Obstacle& obstacle) {
    Collider& collider = *obstacle.proxy->collider;
    return {collider, collider.object(), obstacle.point, obstacle.normal, obstacle.distance};
}

std::optional<Hit> firstHit(const Shape& shape, const Vec3& direction, float reach, int mask) {
    const Vec3 heading = normalized(direction);
    // Without a direction there is no first hit, so castLine between two equal points finds
    // nothing. allHits differs here and still reports overlaps.
    if (heading == Vec3(0)) return {};
    const auto any = [](const Proxy&, const Strike&) { return true; };
    const auto first = syncedColliders().firstStruck(shape, heading, reach, castable(mask), any);
    return first ? std::optional(hitOn(*first)) : std::nullopt;
}

List<Hit> allHits(const Shape& shape, const Vec3& direction, float reach, int mask) {
    const Vec3 heading = normalized(direction);
    // Leaves just the overlap test below, which is what collidersWithin relies on.
    if (heading == Vec3(0)) reach = 0;

    std::vector<Obstacle> struck;
    syncedColliders().forEachAlong(shape, heading, reach, castable(mask), [&](const Proxy& proxy) {
        // Only a true overlap counts as starting inside. A collider that is merely touched has a
        // gap of 0 and goes on to the sweep, which decides whether the heading meets it.
        if (const Separation start = separation(shape, proxy.shape); start.gap < 0) {
            struck.push_back({{0, start.normal, start.point}, &proxy});
        } else if (const auto strike = reach > 0 ? sweep(shape, heading, reach, proxy.shape) : std::nullopt) {
            struck.push_back({*strike, &proxy});
        }
    });
    // Equal distances fall back on the proxies' order, so the result does not depend on how the
    // index walks. Overlaps all have distance 0, and this alone puts them in sequence.
    std::ranges::sort(struck, {}, [](const Obstacle& at) { return std::pair(at.distance, at.proxy->order); });

    List<Hit> hits;
    std::ranges::transform(struck, std::back_inserter(hits), hitOn);
    return hits;
}

}  // namespace

std::optional<Hit> castRay(const Vec3& origin, const Vec3& direction, float reach, int mask) {
    return castSphere(origin, 0, direction, reach, mask);
}

std::optional<Hit> castLine(const Vec3& from, const Vec3& to, int mask) {
    return castRay(from, to - from, distance(from, to), mask);
}

std::optional<Hit> castSphere(const Vec3& origin, float radius, const Vec3& direction, float reach, int mask) {
    return firstHit(Shape::sphere(origin, radius), direction, reach, mask);
}

std::optional<Hit> castCapsule(const Vec3& oneCap, const Vec3& otherCap, float radius, const Vec3& direction,
                               float reach, int mask) {
    return firstHit(Shape::capsule(oneCap, otherCap, radius), direction, reach, mask);
}

List<Hit> castRayThrough(const Vec3& origin, const Vec3& direction, float reach, int mask) {
    return castSphereThrough(origin, 0, direction, reach, mask);
}

List<Hit> castSphereThrough(const Vec3& origin, float radius, const Vec3& direction, float reach, int mask) {
    return allHits(Shape::sphere(origin, radius), direction, reach, mask);
}

List<Hit> castCapsuleThrough(const Vec3& oneCap, const Vec3& otherCap, float radius, const Vec3& direction, float reach,
                             int mask) {
    return allHits(Shape::capsule(oneCap, otherCap, radius), direction, reach, mask);
}

List<Ref<Collider>> collidersWithin(const Vec3& center, float radius, int mask) {
    List<Ref<Collider>> within;
    // With no direction and no reach, each hit is an overlap with the ball; a collider that only
    // touches it is left out.
    for (const Hit& hit : castSphereThrough(center, radius, Vec3(0), 0, mask)) within.push_back(hit.collider);
    return within;
}

}  // namespace engine
