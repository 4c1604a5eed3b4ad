/*
 * Flies two kinds of steered missile on a shared base and handles the hits of a third, unguided
 * one. The base finds the renderer and body on creation, then on each enabling starts the steering
 * routine and a ten-second timer. The derived types supply the steering, the objects they pass
 * through and how they end. Steering, distance checks, collisions and timers run side by side, so
 * burst(), stop() and BullectIcon::DestroyThis() must each tolerate being reached again.
 */
#include "game/combat/shots/missiles.h"

#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "game/combat/damage.h"

namespace {

constexpr float kLifetime = 10;
// A turn starts every 0.1 seconds but takes 0.2, so each new one begins while the last is still
// running. Five of them take about 0.5 seconds in turnToAim().
constexpr int kTurns = 5;
constexpr float kTurnTime = 0.2f;
// Ten pushes 0.01 seconds apart make a thrust of about 0.1 seconds; after that nothing here
// steers.
constexpr int kPushes = 10;
constexpr float kPushInterval = 0.01f;
constexpr float kThrust = 100;
constexpr float kNearBurstTime = 0.75f;
constexpr float kStruckBurstTime = 1.75f;

/// What a missile deals to each kind of victim.
struct Warhead {
    int boss;
    int bystanderOrBuilding;
    int turret;
};

bool isInert(const SceneObject& struck) {
    return struck.hasTag("Enempty") || struck.hasTag("Ground");
}

/// False for what a missile takes no notice of.
bool strike(SceneObject& struck, const Warhead& warhead) {
    if (struck.hasTag("Boos")) {
        // The damage goes to the object named "Boos", not to the part that was touched. The touch
        // counts as a strike even if no such object is found.
        if (const Ref<SceneObject> boss = findNamed("Boos")) hurt(*boss, warhead.boss);
    } else if (struck.hasTag("NPC") || struck.hasTag("BuildingCanDestory")) {
        hurt(struck, warhead.bystanderOrBuilding);
    } else if (struck.hasTag("EnemptyPaoKou")) {
        hurt(struck, warhead.turret);
    } else if (struck.hasTag("Enemy")) {
        struck.send("RigBeAttack");
    } else {
        // Ground and "Enempty" objects take no damage but still count as struck, so they stop a
        // missile; an object with any other tag does not.
        return isInert(struck);
    }
    return true;
}

void showExplosion(SceneObject& missile) {
    missile.child(0).show();
    missile.child(2).hide();
}

}  // namespace

void SteeredMissile::describe(Description<SteeredMissile>& d) {
    SETTINGS(d, target, targetPos);
}

void SteeredMissile::onCreate() {
    meshRenderer = object().child(1).get<Renderer>();
    rig = object().find<Body>();
}

void SteeredMissile::onEnable() {
    // Undoes what an earlier burst left behind, as a missile that was only hidden can be enabled
    // again.
    hasBurst_ = false;
    meshRenderer->setEnabled(true);
    callLater(kLifetime, [this] { DestroyThis(); });
    start(steer());
}

Vec3 SteeredMissile::aim() const {
    // Read afresh for each turn and push, so a moving target is followed.
    return target ? target->position() : targetPos;
}

Collider& SteeredMissile::collider() const {
    return object().get<Collider>();
}

Routine SteeredMissile::turnToAim() {
    for (int i = 0; i < kTurns; ++i) {
        tween::turn(object(), object().anglesFacing(aim()), kTurnTime);
        co_await wait(0.1f);
    }
}

Routine SteeredMissile::thrustToAim() {
    for (int i = 0; i < kPushes; ++i) {
        object().face(aim());
        if (rig) rig->push(object().forward() * kThrust);
        co_await wait(kPushInterval);
    }
}

void SteeredMissile::burstWithin(float reach) {
    if (distance(object().position(), aim()) < reach) burst(kNearBurstTime);
}

void SteeredMissile::burst(float secondsToEnd) {
    // The first burst fixes the delay. If a missile bursts near its aim and then touches the
    // ground, it still ends after 0.75 seconds, not 1.75.
    if (std::exchange(hasBurst_, true)) return;
    showExplosion(object());
    stop();
    callLater(secondsToEnd, [this] { DestroyThis(); });
}

void SteeredMissile::stop() {
    meshRenderer->setEnabled(false);
    if (!rig) return;
    rig->velocity = Vec3(0);
    // The reference is cleared as the body is removed, because the steering routine may still be
    // running and tests rig before each push. It also lets a second stop() return early.
    std::exchange(rig, nullptr)->removeComponent();
}

void SteeredMissile::onTriggerExit(Collider& other) {
    // Makes the collider solid once the missile has left an object it passes through. The contact
    // callbacks do the reverse when they meet such an object.
    if (passesThrough(other.object())) collider().setTrigger(false);
}

void SteeredMissile::onContactEnd(const Contact& contact) {
    onTriggerExit(contact.collider);
}

void BullectSpider::describe(Description<BullectSpider>& d) {
    d.extends<SteeredMissile>();
}

void BullectSpider::onCreate() {
    SteeredMissile::onCreate();
    collider().setEnabled(false);
}

// The schedule is 0.2 seconds of waiting, about 0.5 of turning and 0.1 of thrust, roughly 0.8 in
// all.
Routine BullectSpider::steer() {
    co_await wait(0.2f);
    co_await turnToAim();
    co_await thrustToAim();
}

void BullectSpider::onFrame() {
    burstWithin(3);
}

bool BullectSpider::passesThrough(const SceneObject& struck) const {
    return struck.hasTag("Player");
}

void BullectSpider::onTriggerEnter(Collider& other) {
    // Only the ground and "Enempty" objects count here; other triggers are flown through.
    if (isInert(other.object())) burst(kStruckBurstTime);
}

void BullectSpider::onContactBegin(const Contact& contact) {
    logDebug("{}", contact.object.tag());
    if (passesThrough(contact.object)) collider().setTrigger(true);
    burst(kStruckBurstTime);
}

void BullectSpider::DestroyThis() {
    object().hide();
}

void BullectIcon::describe(Description<BullectIcon>& d) {
    d.extends<SteeredMissile>();
    SETTINGS(d, boomTeXiao);
}

void BullectIcon::onCreate() {
    SteeredMissile::onCreate();
    collider().setEnabled(true);
    // It starts as a trigger, so its first hits arrive in onTriggerEnter(), where the damage is
    // dealt.
    collider().setTrigger(true);
}

Routine BullectIcon::steer() {
    co_await wait(0.55f);
    // Chosen once, after the wait. A target lost later ends the dart early and does not switch to
    // the other branch.
    if (target) {
        co_await dartAtTarget();
    } else {
        co_await turnToAim();
        co_await thrustToAim();
    }
}

Routine BullectIcon::dartAtTarget() {
    tween::turn(object(), object().anglesFacing(aim()), kTurnTime);
    for (int i = 0; i < kPushes && target; ++i) {
        object().face(aim());
        // The offset is not normalised: from 20 units away the vector has length 20, from 2 units
        // length 2, so the kicks weaken as the missile closes in.
        if (rig) rig->kickAt(aim() - object().position(), object().position());
        co_await wait(kPushInterval);
    }
}

void BullectIcon::onPhysicsStep() {
    burstWithin(0.5f);
}

bool BullectIcon::passesThrough(const SceneObject& struck) const {
    return struck.hasTag("Player") || struck.hasTag("PlayerBullect");
}

void BullectIcon::onTriggerEnter(Collider& other) {
    if (!strike(other.object(), {.boss = 3, .bystanderOrBuilding = 3, .turret = 3})) return;
    logDebug("导弹");
    detonate();
}

void BullectIcon::onContactBegin(const Contact& contact) {
    logDebug("{}", contact.object.tag());
    // Turning into a trigger lets the missile slip through instead of detonating on the player's
    // side.
    if (passesThrough(contact.object)) return collider().setTrigger(true);
    detonate();
}

void BullectIcon::detonate() {
    stop();
    collider().setEnabled(false);
    DestroyThis();
}

void BullectIcon::DestroyThis() {
    // The lifetime timer, the burst timer and detonate() can all lead here; the flag keeps the
    // blast from being cloned twice.
    if (std::exchange(isOver_, true)) return;
    object().hide();
    clone(*boomTeXiao, object().position());
    object().remove();
}

void BullectIcon_PuTong::onContactBegin(const Contact& contact) {
    const std::string& name = contact.object.name();
    logDebug("RTT{}", name);
    const bool hasStruck = strike(contact.object, {.boss = 2, .bystanderOrBuilding = 0, .turret = 1});
    if (hasStruck) showExplosion(object());
    // Anything unrecognised ends the missile too, unless it is named "Player" or "Bip001". An
    // untagged object named "Wall" makes strike() return false, yet the missile is removed.
    if (hasStruck || (name != "Player" && name != "Bip001")) object().remove();
}

void BullectIcon_PuTong::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag("Enemy")) return;
    other.object().send("RigBeAttack");
    object().remove();
}
