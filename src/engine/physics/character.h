#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A capsule that code walks through the world: it slides along walls and climbs steps and gentle slopes. It has no
/// gravity of its own.
class Character : public CapsuleCollider {
public:
    float stepHeight = 0.35f;  ///< The tallest ledge that it walks onto.
    float steepestSlope = 50;  ///< Degrees.

    /// Goes as far as the solid colliders allow, after leaving any scenery that it was put inside. A disabled one
    /// stays.
    void move(const Vec3& travel);
    /// Whether the last move ended on something to stand on.
    bool grounded() const { return onGround; }

    static void describe(Description<Character>& d);

private:
    bool onGround = false;
};

}  // namespace engine
