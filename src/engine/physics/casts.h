#pragma once

// Casts see every move made so far, and hit triggers too. A direction need not have length 1. A mask has one bit for
// each layer, but no cast sees layer 2.

#include <limits>
#include <optional>

#include "engine/physics/collider.h"

namespace engine {

inline constexpr int kAllLayers = -1;
inline constexpr int kUncastLayer = 2;
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

constexpr int layerBit(int layer) {
    return static_cast<int>(1u << layer);
}

/// Where a cast met a collider.
struct Hit {
    Ref<Collider> collider;
    Ref<SceneObject> object;  ///< The collider's own, not its body's.
    Vec3 point{0};
    Vec3 normal{0};      ///< Out of the collider.
    float distance = 0;  ///< How far the cast had travelled.
};

// The first hit. Colliders that the cast starts inside are skipped; one that starts on a face, heading in, hits it.

std::optional<Hit> castRay(const Vec3& origin, const Vec3& direction, float reach = kUnlimited, int mask = kAllLayers);
std::optional<Hit> castLine(const Vec3& from, const Vec3& to, int mask = kAllLayers);
std::optional<Hit> castSphere(const Vec3& origin, float radius, const Vec3& direction, float reach = kUnlimited,
                              int mask = kAllLayers);
std::optional<Hit> castCapsule(const Vec3& oneCap, const Vec3& otherCap, float radius, const Vec3& direction,
                               float reach = kUnlimited, int mask = kAllLayers);

// All hits, the nearest first. Colliders that the cast starts inside come at distance 0.

List<Hit> castRayThrough(const Vec3& origin, const Vec3& direction, float reach = kUnlimited, int mask = kAllLayers);
List<Hit> castSphereThrough(const Vec3& origin, float radius, const Vec3& direction, float reach = kUnlimited,
                            int mask = kAllLayers);
List<Hit> castCapsuleThrough(const Vec3& oneCap, const Vec3& otherCap, float radius, const Vec3& direction,
                             float reach = kUnlimited, int mask = kAllLayers);

/// The colliders that reach into a ball, in order of creation.
List<Ref<Collider>> collidersWithin(const Vec3& center, float radius, int mask = kAllLayers);

}  // namespace engine
