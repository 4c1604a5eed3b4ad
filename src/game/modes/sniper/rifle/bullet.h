#pragma once

#include "game/modes/sniper/skills/passives.h"

namespace engine {
struct Hit;
}

namespace GunsModeSpace {

/// A bullet, which hits by sweeping the way ahead of it. The player's hurts each zombie that it passes, until its
/// pierce counter is spent; a zombie's hurts nobody.
class MorvixProjectileScript : public Component {
public:
    Ref<SceneObject> damageFx;  ///< Template of the impact.
    Ref<SceneObject> bullect;   ///< Template of its look in flight, and from its first run the copy of that.
    Ref<SceneObject> flame;     ///< The same for the flash at the muzzle, if it has one.
    float atkBullectscale = 1;
    float atkDamagescale = 1;
    float atkFlamescale = 1;
    int atk = 2;  ///< Damage.
    bool isPlayerBullect = true;

    void InitBullect(float bulletScale, float impactScale, float flameScale, int damage);
    bool hasPassed(SceneObject& target) const { return _cast.contains(target); }

    static void describe(Description<MorvixProjectileScript>& d);

private:
    void onFirstRun() override;
    void onPhysicsStep() override;
    bool stopsAt(SceneObject& struck);
    void pierce(SceneObject& struck);
    void impact(const Hit& hit);
    void leaveTrails();

    List<Ref<SceneObject>> _cast;  ///< What it has passed through.
};

/// Counts what a bullet may still pass through.
class ChuanJiaDanDamage : public Component {
public:
    int chuanTouCount = 0;  ///< Once this is below 0, the bullet stops at the next thing that it meets.
    ChuanJiaDamSkill::ChuanJiaDanType chuanJiaDanType = ChuanJiaDamSkill::ChuanJiaDanType::Null;

    void Init(ChuanJiaDamSkill::ChuanJiaDanType type, int count);
    /// Counts one hit.
    void OnBreaK(const SceneObject& struck);

    static void describe(Description<ChuanJiaDanDamage>& d);

private:
    void onFirstRun() override { Init(chuanJiaDanType, chuanTouCount); }
    void onTriggerExit(Collider& other) override;
};

/// Sends a copy of a bullet on its way. `strength` is in thousands of units of force.
SceneObject& launchBullet(const SceneObject& bullet, const Vec3& from, const Vec3& toward, float strength);

}  // namespace GunsModeSpace
