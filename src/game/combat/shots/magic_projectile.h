#pragma once

#include "game/prelude.h"

/// A glowing shot that arms itself after a short flight, and leaves its trails and an impact effect where it strikes.
class MagicProjectileScript : public Component {
public:
    // Templates, each replaced by its clone when that is made.
    Ref<SceneObject> impactParticle;
    Ref<SceneObject> projectileParticle;
    Ref<SceneObject> muzzleParticle;  ///< Optional.

    List<Ref<SceneObject>> trailParticles;  ///< Named like the children of the flying effect that outlast it.
    Vec3 impactNormal{0};                   ///< The impact effect's up.
    bool hasCollided = false;

    static void describe(Description<MagicProjectileScript>& d);

private:
    void onEnable() override;
    void onTriggerEnter(Collider& other) override;
    void onContactBegin(const Contact& contact) override;

    void showMuzzle();
    void SetFitActive();
    void impact(SceneObject& struck);
    void dropTrails();
};
