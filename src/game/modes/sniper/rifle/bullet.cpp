/*
 * Flies a bullet and settles what it strikes. Each physics step sweeps a sphere along the way
 * ahead and asks stopsAt about each thing found: the bullet either passes through, which for the
 * player's bullet may deal damage and use up its pierce counter, or ends in an impact. The counter
 * lives in a second component on the same object, which also switches the collider between trigger
 * and solid. Launching, setting up and the first run come in that order, as the first run reads
 * the scales.
 */
#include "game/modes/sniper/rifle/bullet.h"

#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/casts.h"
#include "game/modes/sniper/effects.h"
#include "game/modes/sniper/zombies/parts.h"

namespace GunsModeSpace {
namespace {

constexpr float kLaunchForce = 1000;
constexpr float kSweepRadius = 0.2f;
constexpr float kFlightTime = 5;
constexpr float kFlameTime = 1.5f;
constexpr float kTrailTime = 2;
constexpr float kImpactTime = 3.5f;

constexpr int kSceneryLayer = 0;
constexpr int kJaneLayer = 8;
constexpr int kFenceLayer = 14;
constexpr int kBulletLayer = 16;

SceneObject& scaledCopy(const SceneObject& effect, float scale, const Vec3& position, const Quat& rotation,
                        Ref<SceneObject> parent = {}) {
    SceneObject& copy = clone(effect, position, rotation, parent);
    copy.setLocalScale(Vec3(scale));
    return copy;
}

}  // namespace

SceneObject& launchBullet(const SceneObject& bullet, const Vec3& from, const Vec3& toward, float strength) {
    SceneObject& copy = clone(bullet, from);
    copy.show();
    // Must precede the push, which goes along the copy's own forward direction. A strength of 2
    // gives a force of 2000.
    copy.face(toward);
    copy.get<Body>().push(copy.forward() * kLaunchForce * strength);
    return copy;
}

void MorvixProjectileScript::describe(Description<MorvixProjectileScript>& d) {
    SETTINGS(d, damageFx, bullect, flame, atkBullectscale, atkDamagescale, atkFlamescale, atk, isPlayerBullect);
    STATE(d, _cast);
}

// Has to be called before the first run, which makes the scaled copies; after it, a change to the
// bullet's or the flash's scale shows no effect.
void MorvixProjectileScript::InitBullect(float bulletScale, float impactScale, float flameScale, int damage) {
    atkBullectscale = bulletScale;
    atkDamagescale = impactScale;
    atkFlamescale = flameScale;
    atk = damage;
}

void MorvixProjectileScript::onFirstRun() {
    SceneObject& self = object();
    // The field held the template and now holds the copy, which is parented to the bullet and
    // flies with it. The flash below gets no parent, so it stays at the muzzle.
    bullect = scaledCopy(*bullect, atkBullectscale, self.position(), self.rotation(), self);
    if (flame) {
        flame = scaledCopy(*flame, atkFlamescale, self.position(), self.rotation());
        flame->removeAfter(kFlameTime);
    }
    // Bounds the life of a bullet that hits nothing.
    self.removeAfter(kFlightTime);
}

void MorvixProjectileScript::onPhysicsStep() {
    const Body& body = object().get<Body>();
    object().faceAlong(body.velocity);
    // Adds the fall that gravity will bring in this step, so the sweep follows the coming path
    // rather than the current velocity.
    const Vec3 way = body.velocity - kUp * (body.gravity ? kGravity * frameTime() : 0);
    for (const Hit& hit :
         castSphereThrough(object().position(), kSweepRadius, way, length(body.velocity) * frameTime())) {
        // What is passed through has been dealt with inside stopsAt. The loop depends on hits in
        // order of distance, as the first that stops the bullet ends it.
        if (!stopsAt(*hit.object)) continue;
        // A step is several metres long, and the impact would show in mid-air.
        object().setPosition(object().position() + normalized(way) * hit.distance);
        return impact(hit);
    }
}

/// Deals with one thing in its way.
bool MorvixProjectileScript::stopsAt(SceneObject& struck) {
    const int layer = struck.layer();
    // A zombie's bullet stops at the protected character or scenery and ignores all other layers.
    if (!isPlayerBullect) return layer == kJaneLayer || layer == kSceneryLayer;
    // These neither stop the player's bullet nor cost it a pierce.
    if (layer == kJaneLayer || layer == kFenceLayer || layer == kBulletLayer) return false;
    // For a piercing type with a count of 1, the first zombie leaves 0, the second -1, and the
    // third stops the bullet without being hurt by it.
    if (object().get<ChuanJiaDanDamage>().chuanTouCount < 0) return true;
    pierce(struck);
    return false;
}

void MorvixProjectileScript::pierce(SceneObject& struck) {
    const Ref<HeadBeAtk> head = struck.find<HeadBeAtk>();
    // A head stands for the zombie it belongs to, so head and body together count as one target.
    // The record also keeps later sweeps from hurting the same zombie twice.
    SceneObject& target = head ? *head->jiangshi : struck;
    if (hasPassed(target)) return;
    _cast.push_back(target);

    // Comes before the tag test, because walls use up the counter too.
    object().get<ChuanJiaDanDamage>().OnBreaK(struck);
    if (!struck.hasTag("Enemy")) return;
    // Goes to the part that was struck, not to `target`, so a head receives its own hit.
    struck.send("BeAttack", atk);
    struck.send("BeJiangZhi");
}

void MorvixProjectileScript::impact(const Hit& hit) {
    // The bullet already stands at the point of contact. The turn makes the effect's up direction
    // point out of the surface.
    scaledCopy(*damageFx, atkDamagescale, object().position(), turnBetween(kUp, hit.normal)).removeAfter(kImpactTime);
    // Runs before remove(), while the effects below the bullet still exist.
    leaveTrails();
    if (isPlayerBullect && hit.object->hasTag("Player")) hit.object->send("BeAttack", atk);
    object().remove();
}

void MorvixProjectileScript::leaveTrails() {
    const List<Ref<Particles>> effects = object().findAllBelow<Particles>();
    // Starts at 1, so the first effect found is never released, whatever its name.
    for (int i = 1; i < effects.count(); ++i) {
        SceneObject& effect = effects[i]->object();
        if (effect.name().find("Trail") != std::string::npos) releaseEffect(effect, kTrailTime);
    }
}

void ChuanJiaDanDamage::describe(Description<ChuanJiaDanDamage>& d) {
    SETTINGS(d, chuanTouCount, chuanJiaDanType);
}

void ChuanJiaDanDamage::Init(ChuanJiaDamSkill::ChuanJiaDanType type, int count) {
    chuanJiaDanType = type;
    chuanTouCount = count;
    // As a trigger, a piercing bullet is not pushed back by what it enters; a bullet of type Null
    // stays solid.
    object().get<Collider>().setTrigger(type != ChuanJiaDamSkill::ChuanJiaDanType::Null);
}

void ChuanJiaDanDamage::OnBreaK(const SceneObject& struck) {
    using enum ChuanJiaDamSkill::ChuanJiaDanType;
    if (chuanJiaDanType == Null) return;
    const bool piercesIt = chuanJiaDanType == 穿墙 || struck.hasTag("Enemy");
    // With a count of 2, 穿墙 takes one off for a zombie and one for a wall, leaving 0. Other
    // piercing types go to 1 at the zombie and straight to -1 at the wall.
    chuanTouCount = piercesIt ? chuanTouCount - 1 : -1;
}

void ChuanJiaDanDamage::onTriggerExit(Collider& other) {
    // The collider turns solid on leaving something already pierced, not on entering it, so it
    // does not become solid while still inside.
    if (chuanTouCount <= 0 && object().get<MorvixProjectileScript>().hasPassed(other.object())) {
        object().get<Collider>().setTrigger(false);
    }
}

}  // namespace GunsModeSpace
