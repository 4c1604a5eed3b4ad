#pragma once

#include "game/prelude.h"

namespace engine {
class Body;
}

namespace SurvivalSpace {

/// A gun's bullet. It casts a ray along each stretch that it has flown, so that no speed carries it through a target.
class ExplodingProjectile : public Component {
public:
    Ref<SceneObject> impactPrefab;    ///< Left at the point struck, facing away from the surface.
    bool ignorePrevRotation = false;  ///< A contact leaves it unturned.
    bool LookRotation = true;         ///< It points along its flight.
    bool isPlayer = false;            ///< Without it the bullet hurts the player.
    int fitPower = 0;                 ///< The damage is one more.
    int fitIndex = 0;                 ///< With -1 only the ground stops it.

    bool explodeOnTimer = false;
    float explosionTimer = 0;  ///< Seconds from the launch.
    Ref<SceneObject> explosionPrefab;

    bool Missile = false;                 ///< It homes on the object tagged "Target", if there is one.
    float projectileSpeed = 0;            ///< The homing force ...
    float projectileSpeedMultiplier = 0;  ///< ... and the share by which it grows in each physics step.
    Ref<SceneObject> particleKillGroup;   ///< The trail, hidden when a missile stops.

    // Never read in play.
    float thrust = 0;

    void CheckCollision(Vec3 prevPos);
    void Explode();

    static void describe(Description<ExplodingProjectile>& d);

private:
    void onFirstRun() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onContactBegin(const Contact& contact) override;

    void home();
    void strikePointBlank();
    void strike(SceneObject& struck, const Vec3& point, const Vec3& normal);
    void impact(const Vec3& point, const Quat& rotation);

    Ref<Body> thisRigidbody;
    Ref<Collider> thisCollider;
    Ref<SceneObject> missileTarget;
    float timer = 0;  ///< Its age in seconds.
    Vec3 previousPosition{0};
    bool stopped_ = false;  ///< It has struck, and only waits for its removal.
};

}  // namespace SurvivalSpace

using SurvivalSpace::ExplodingProjectile;
