#pragma once

#include "game/prelude.h"

namespace engine {
struct Hit;
}

/// The base of an arena's bullet: a body that is pushed once, and then finds what it hits by casting ahead.
class ArenaBullet : public Component {
public:
    Ref<SceneObject> damageFx;    ///< The impact's template.
    Ref<SceneObject> bullect;     ///< The template of its look; once it flies, that look itself.
    Ref<SceneObject> flame;       ///< The muzzle flash's template, if it has one.
    float colliderRadius = 1;     ///< Of the cast, unless it has a sphere collider.
    float collideOffset = 0.15f;  ///< How far off the surface it stops.
    float atkBullectscale = 1;    ///< Of the look, ...
    float atkDamagescale = 1;     ///< ... of the impact ...
    float atkFlamescale = 1;      ///< ... and of the flash.
    int atk = 2;                  ///< Damage.

    void InitBullect(float bulletScale, float impactScale, float flashScale, int damage);

    static void describe(Description<ArenaBullet>& d);

protected:
    /// Makes the look and the flash.
    void onFirstRun() override;
    /// Turns it along its flight, and returns where the next physics step will take it.
    Vec3 steer();
    float castRadius() const;
    /// Moves it to just off the surface, and returns the rotation of an impact there.
    Quat stopAt(const Hit& hit);
    /// Ends it in an impact. Its "Trail" particles stay behind to fade.
    void burst(const Quat& rotation = kNoRotation);
    /// How many of its particle systems, from the first on, end with it whatever their names.
    virtual int particlesThatStay() const { return 0; }

private:
    void leaveTrails();
};

/// Shows a fresh shot and pushes it along its facing. A `speed` of 1 is 16.7 units a second for a mass of 1.
void launchShot(SceneObject& shot, float speed);
