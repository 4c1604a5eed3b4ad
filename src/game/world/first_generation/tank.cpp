/*
 * Runs a tank that follows the hero and shells them, and a barrel that pitches toward them. A
 * frame updates the health bar, steers, turns the turret and tests the firing cone, and starts
 * shoot() if the hero is in it and no shot is under way. That routine spans many frames and holds
 * isAttack through its waits, while the frames go on counting lostPlayerCount, which decides
 * whether a building in the way is broken. Damage arrives through BeAttack, Executions or
 * BeDestory, and each ends in Boom() once the health is gone.
 */
#include "game/world/first_generation/tank.h"

#include "engine/camera/camera.h"
#include "engine/navigation/agent.h"
#include "engine/physics/casts.h"
#include "engine/physics/contact.h"
#include "game/combat/damage.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/heroes/main_hero/events.h"
#include "game/util/facing.h"
#include "game/util/health_fill.h"

namespace {

constexpr float kInitDelay = 0.5f;
constexpr float kFollowsAfter = 2;

constexpr const char* kImpact = "PaoDanExpo";
constexpr float kImpactSeconds = 0.75f;
constexpr float kShellFlightSeconds = 0.5f;
constexpr float kReloadSeconds = 4;
constexpr int kLosesTrackAfter = 250;  // Frames.
constexpr int kGunChannel = 2;

/// The health at which each child of "Expore" shows.
constexpr std::array kDamageStages{70, 40};
constexpr int kSelfDestructDamage = 10000;
constexpr float kExplosionSeconds = 3;

}  // namespace

void TankVehicle::describe(Description<TankVehicle>& d) {
    d.extends<Enemy>();
    SETTINGS(d, moveDis, attackRangMax, attackAngle, muzzleHorGameobject, bullect, lostPlayerCount, tankType, speed,
             attackRangMin, muzzleHorSpeed, muzzleVerSpeed, muzzleVerGameobject, shakeTime, playerEvents, bullectTrans,
             isFindPlayer);
    STATE(d, nav, _moveTime, isAttack, Stop, isEffecTwoTime);
    OPERATIONS(d, BeAttack, Executions, DestoryThis);
}

void TankVehicle::onFirstRun() {
    callLater(kInitDelay, [this] { InitInvoke(); });
    nav = object().get<Agent>();
    enlist();
}

void TankVehicle::InitInvoke() {
    if (!playerEvents) playerEvents = hero().find<::PlayerEvent>();
}

void TankVehicle::onDestroy() {
    leaveLists();
    // Its shot ends with it, and would leave the impact on the hero for good.
    if (impactOnHero_) impactOnHero_->hide();
}

void TankVehicle::onFrame() {
    setHealthFill(*bloodTrans, HP, DefaultHP);
    Tools::PosSwich::RotationAt(bloodTrans, mainCamera()->object());
    if (HP <= 0) {
        HP = 0;
        // The turn is paused and its handle dropped, so that the turret of a dead tank does not go
        // on turning.
        return std::exchange(tw, {}).pause();
    }
    steer();
    Tools::PosSwich::RotationYAt(muzzleHorGameobject, hero(), muzzleHorSpeed, tw);
    // The cone is tested first because heroInCone() also counts the frame. Behind !isAttack, the
    // count would stand still during a shot and its reload.
    if (heroInCone() && !isAttack) start(shoot());
}

void TankVehicle::steer() {
    const float range = distanceToHero();
    if (range < moveDis || Stop) {
        // Heading for where it already is makes it stop.
        nav->headFor(object().position());
        _moveTime = 0;
        logDebug("ASDASDAD");
    }
    if (range <= moveDis) return;
    // The tank follows once the hero has been beyond moveDis for two seconds, about 120 frames at
    // 60 a second. From then on this return also skips the check below, which is therefore reached
    // during the wait and while the hero flies.
    if (_moveTime >= kFollowsAfter && !GameManager::Instance().isFly) return nav->headFor(hero().position());
    _moveTime += frameTime();
    if (range > kLeftBehind) BeDestory();
}

void TankVehicle::onContactBegin(const Contact& contact) {
    Enemy::onContactBegin(contact);
    // The first contact is judged at once, instead of waiting for the next report of it.
    onContactStay(contact);
}

void TankVehicle::onContactStay(const Contact& contact) {
    Stop = contact.object.hasTag("Vehicle") && contact.object.distanceTo(hero()) < distanceToHero();
}

bool TankVehicle::heroInCone() {
    lostPlayerCount = saturatingAdd(lostPlayerCount, 1);
    const float angle = angleBetween(muzzleHorGameobject->forward(), hero().position() - object().position());
    // The angle is measured to either side of the turret's forward, so a width of 15 degrees
    // allows 7.5.
    const bool inCone = distanceToHero() < attackRangMax && angle <= attackAngle / 2;
    if (inCone) logDebug("目标处于打击范围内");
    return inCone;
}

Routine TankVehicle::shoot() {
    SceneObject& muzzle = muzzleHorGameobject->child("PaoKou");
    muzzle.face(hero().position() + kUp);
    const std::optional<Hit> hit = castRay(muzzle.position(), muzzle.forward(), kUnlimited, ~layerBit(kBuildingLayer));
    // A miss leaves before isAttack is set, so the next frame with the hero in the cone tries
    // again.
    if (!hit) co_return;
    logDebug("{}", hit->object->name());

    isAttack = true;
    bool reachesHero = hit->object->hasTag("Player");
    if (hit->object->hasTag("Wall")) {
        showImpact(*hit);
        co_await wait(kReloadSeconds);
    } else if (hit->object->hasTag("BuildingCanBroken")) {
        reachesHero = shellBuilding(*hit->object, muzzle);
        co_await wait(kReloadSeconds);
    }
    // A building costs a reload of its own first, so a shot that reaches the hero through one
    // lasts 4 + 0.5 + 4 = 8.5 seconds, against 4.5 for a clear one.
    if (reachesHero) co_await shellHero();
    isAttack = false;
}

bool TankVehicle::shellBuilding(SceneObject& building, const SceneObject& muzzle) {
    // At 60 frames a second, 250 frames are a little over four seconds.
    if (lostPlayerCount < kLosesTrackAfter) {
        building.send("Broken");
    } else {
        logDebug("你对目标失去了追踪");
    }
    // Unlike the ray in shoot(), this one has no layer mask, so it can also end on the building
    // layer.
    const std::optional<Hit> hit = castRay(muzzle.position(), muzzle.forward());
    if (!hit) return false;
    showImpact(*hit);
    const bool reachesHero = hit->object->hasTag("Player");
    if (reachesHero) lostPlayerCount = 0;
    return reachesHero;
}

Routine TankVehicle::shellHero() {
    bullect->show();
    co_await wait(kShellFlightSeconds);
    // A member holds it, not a local, so that onDestroy() can hide it if the tank goes during the
    // reload.
    impactOnHero_ = hero().child(kImpact);
    impactOnHero_->show();
    hero().send("BeAttack");
    logDebug("玩家受到坦克攻击");
    lostPlayerCount = 0;
    AudioManager::Instance().AudioPlayerEffect(SoundType::坦克开炮, kGunChannel);

    co_await wait(kReloadSeconds);
    std::exchange(impactOnHero_, nullptr)->hide();
    bullect->hide();
    // The frames went on counting through the reload, 240 of them at 60 a second, which is just
    // short of the limit of 250. The next shot starts from a fresh count.
    lostPlayerCount = 0;
}

void TankVehicle::showImpact(const Hit& hit) {
    SceneObject& impact = clone(hero().child(kImpact), hit.point);
    impact.show();
    impact.removeAfter(kImpactSeconds);
}

void TankVehicle::BeAttack(int damage) {
    // Without this, another hit on a finished tank would count a second crime and call Boom()
    // again, after "Explo" has already been moved out.
    if (HP <= 0) return;
    HP = saturatingAdd(HP, -damage);
    if (HP <= 0) {
        AddCrime();
        Boom();
        return;
    }
    for (int stage = 0; stage < std::ssize(kDamageStages); ++stage) {
        // Health of 65 shows the first stage only, and 40 or less shows both.
        if (HP <= kDamageStages[stage]) showStage(stage, true);
    }
}

void TankVehicle::BeDestory() {
    // Going by way of wearDown() counts no crime, unlike the other two ways to harm it.
    wearDown(kSelfDestructDamage);
}

void TankVehicle::Executions(int damage) {
    wearDown(damage);
    AddCrime();
}

void TankVehicle::wearDown(int damage) {
    if (HP <= 0) return;
    HP = saturatingAdd(HP, -damage);
    if (HP <= 0) Boom().removeAfter(kExplosionSeconds);
}

SceneObject& TankVehicle::Boom() {
    SceneObject& explosion = object().child("Expore/Explo");
    // It has to leave the tank before the removal below, or it would go with it. As it comes after
    // the damage stages, their indices do not shift.
    explosion.setParent(nullptr);
    explosion.show();
    for (int stage = 0; stage < std::ssize(kDamageStages); ++stage) showStage(stage, false);
    object().remove();
    return explosion;
}

void TankVehicle::showStage(int stage, bool shown) const {
    const SceneObject& stages = object().child("Expore");
    if (stage < stages.childCount()) stages.child(stage).setShown(shown);
}

void TankVehicle::DestoryThis() {
    object().hide();
}

void TankVer::describe(Description<TankVer>& d) {
    SETTINGS(d, rotateCircumscribes, rotateMin);
    OPERATIONS(d, RotateY);
}

void TankVer::RotateY(float) {
    object().face(GameManager::Instance().player->position());
    // Facing the hero sets all the angles, but only the pitch is kept, within its bounds. With
    // bounds of 340 and 355, a pitch of 330 becomes 340.
    const float pitch = glm::clamp(object().localAngles().x, rotateCircumscribes.x, rotateCircumscribes.y);
    object().setLocalAngles({pitch, 0, 0});
}
