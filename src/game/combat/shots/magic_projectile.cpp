/*
 * Carries one shot from launch to impact. onEnable() swaps templates for live clones, switches the
 * collider off and sets two timers, one to arm the shot and one to remove it. Trigger touches and
 * solid contacts both lead to impact(), which acts on its first call only and detaches the trails
 * so that they can outlast the shot.
 */
#include "game/combat/shots/magic_projectile.h"

#include "engine/particles/particles.h"
#include "engine/physics/contact.h"
#include "engine/scene/scene.h"
#include "game/combat/damage.h"

namespace {

// Counted from onEnable(), as the lifetime is, so the collider switches on at 0.75 seconds and has
// 1.25 of the 2 seconds left to strike something.
constexpr float kArmingTime = 0.75f;
constexpr float kLifetime = 2;
constexpr int kDamage = 2;

void leaveBehind(SceneObject& effect, float seconds) {
    // Detached first, because an effect still under the shot would go when the shot is removed.
    effect.setParent(nullptr);
    effect.removeAfter(seconds);
}

}  // namespace

void MagicProjectileScript::describe(Description<MagicProjectileScript>& d) {
    SETTINGS(d, impactParticle, projectileParticle, muzzleParticle, trailParticles, impactNormal, hasCollided);
}

void MagicProjectileScript::onEnable() {
    projectileParticle = clone(*projectileParticle, object().position(), object().rotation(), object());
    if (muzzleParticle) showMuzzle();
    object().get<SphereCollider>().setEnabled(false);
    callLater(kArmingTime, [this] { SetFitActive(); });
    object().removeAfter(kLifetime);
}

void MagicProjectileScript::showMuzzle() {
    muzzleParticle = clone(*muzzleParticle, object().position(), object().rotation());
    muzzleParticle->setParent(findNamed("LJ"));
    muzzleParticle->removeAfter(1.5f);
}

void MagicProjectileScript::SetFitActive() {
    object().get<SphereCollider>().setEnabled(true);
}

void MagicProjectileScript::onTriggerEnter(Collider& other) {
    SceneObject& struck = other.object();
    // Returning before impact() matters: an ignored object does not use up the single impact.
    if (struck.hasTag("Enempty") || struck.name() == "ArcaneTinyObj(Clone)") return;
    if (struck.hasTag("BuildingCanDestory") || struck.hasTag("Player")) hurt(struck, kDamage);
    impact(struck);
}

void MagicProjectileScript::onContactBegin(const Contact& contact) {
    impact(contact.object);
}

void MagicProjectileScript::impact(SceneObject& struck) {
    if (std::exchange(hasCollided, true)) return;
    impactParticle = clone(*impactParticle, object().position(), turnBetween(kUp, impactNormal));
    impactParticle->removeAfter(5);
    if (struck.hasTag("Destructible")) struck.remove();
    projectileParticle->removeAfter(3);
    SetFitActive();
    dropTrails();
}

void MagicProjectileScript::dropTrails() {
    // The list supplies only names; what gets detached are the children of the live clone that
    // bear them.
    for (const Ref<SceneObject>& trail : trailParticles) leaveBehind(projectileParticle->child(trail->name()), 3);

    const List<Ref<Particles>> systems = object().findAllBelow<Particles>();
    // Starts at 1, so the first system found stays attached whatever its name.
    for (int i = 1; i < systems.count(); ++i) {
        SceneObject& effect = systems[i]->object();
        if (effect.name().find("Trail") != std::string::npos) leaveBehind(effect, 2);
    }
}
