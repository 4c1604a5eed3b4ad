/*
 * Runs an armoured car and a helicopter that close in on the hero and fire a machine gun, on a
 * chase that ticks twenty times a second. Both use isWait to remember that they are closing in,
 * with one distance for setting off and a shorter one for stopping, so that they don't waver at a
 * single limit. The gun object is only shown and aimed, while fire() starts the shot itself.
 */
#include "game/world/first_generation/vehicles.h"

#include "engine/navigation/agent.h"
#include "game/combat/gun.h"
#include "game/core/game_manager.h"
#include "game/util/facing.h"

namespace {

constexpr float kTickSeconds = 0.05f;
constexpr float kShotCoolDown = 0.1f;
constexpr int kShotDamage = 1;
constexpr int kGunChannel = 5;
constexpr float kExplosionSeconds = 3;

constexpr float kCarSpotSpread = 4;
constexpr float kCarStopsWithin = 30;
constexpr float kCarSetsOffFrom = 45;
constexpr float kCarRange = 50;
// The burst lies between these two ticks of its cycle.
constexpr int kBurstAfter = 15;
constexpr int kBurstBefore = 50;

constexpr float kHelicopterStopsWithin = 40;
constexpr float kHelicopterRange = 120;
constexpr float kHelicopterStep = 1;

}  // namespace

void GunVehicle::describe(Description<GunVehicle>& d) {
    d.extends<ChasingEnemy>();
    SETTINGS(d, fitCtrl, explotion, weaponHorLm, weaponVerLm);
    STATE(d, isWait);
}

void GunVehicle::onFirstRun() {
    beginChase(kTickSeconds);
}

void GunVehicle::showGun() const {
    aimAtHero(*fitCtrl);
    fitCtrl->object().show();
}

void GunVehicle::hideGun() const {
    fitCtrl->object().hide();
}

void GunVehicle::fire() {
    start(Fit(kShotCoolDown, kShotDamage, SoundType::攻击, kGunChannel));
    logDebug("FIRE");
}

void GunVehicle::fall() {
    // The explosion is an object of its own, so it outlasts the vehicle removed below.
    SceneObject& explosion = clone(*explotion, object().position());
    explosion.show();
    explosion.removeAfter(kExplosionSeconds);
    object().remove();
}

void ArmoredCarEnemyCtrl::describe(Description<ArmoredCarEnemyCtrl>& d) {
    d.extends<GunVehicle>();
    SETTINGS(d, weaponHor, weaponVer);
    STATE(d, nav_Mesh, posGo, fitTime);
}

void ArmoredCarEnemyCtrl::onFirstRun() {
    // The agent is fetched before the chase begins, because tick() uses it without a check.
    nav_Mesh = object().get<Agent>();
    GunVehicle::onFirstRun();
    posGo = {randomFloat(0, kCarSpotSpread), 0, randomFloat(-kCarSpotSpread, kCarSpotSpread)};
}

void ArmoredCarEnemyCtrl::tick() {
    turnBarToCamera();
    const float range = distanceToHero();
    steer(range);
    if (GameManager::Instance().isFly) {
        // This has to follow steer(), which may just have switched the agent on.
        nav_Mesh->setEnabled(false);
        hideGun();
        if (range > kLeftBehind) BeDestory();
    } else if (range < kCarRange) {
        burstTick();
    }
}

void ArmoredCarEnemyCtrl::steer(float range) {
    // Coming from 60, the car drives to 50, pulls up for a tick with isWait set, then drives on to
    // 30 and stops. If the hero moves off to 40 it stays where it is, and from 45 it sets off
    // again.
    if (range > (isWait ? kCarStopsWithin : kCarRange)) {
        drive();
    } else if (isWait || range >= kCarSetsOffFrom) {
        // It pulls up for a tick both to end an approach and to begin one.
        isWait = !isWait;
        stop();
    }
}

void ArmoredCarEnemyCtrl::drive() const {
    nav_Mesh->setEnabled(true);
    nav_Mesh->headFor(hero().position() + hero().forward() * posGo.x + hero().right() * posGo.z);
}

void ArmoredCarEnemyCtrl::stop() const {
    nav_Mesh->setEnabled(false);
    Tools::PosSwich::RotationAt(object(), hero());
}

void ArmoredCarEnemyCtrl::burstTick() {
    // Ticks 1 to 15 are quiet, 16 to 49 show the gun and fire, 50 only shows it, and 51 hides it
    // and starts over. At 0.05 seconds a tick, that is 0.75 seconds of quiet and 1.7 of fire.
    if (++fitTime > kBurstBefore) {
        fitTime = 0;
        return hideGun();
    }
    if (fitTime <= kBurstAfter) return;
    showGun();
    if (fitTime < kBurstBefore) fire();
}

void ArmoredCarEnemyCtrl::BeAttack(int damage) {
    logDebug("{}受到了玩家攻击造成了{}点伤害", object().name(), damage);
    GunVehicle::BeAttack(damage);
}

void ArmoredHelicopterEnemyCtrl::describe(Description<ArmoredHelicopterEnemyCtrl>& d) {
    d.extends<GunVehicle>();
    STATE(d, randomHeight);
}

void ArmoredHelicopterEnemyCtrl::onFirstRun() {
    GunVehicle::onFirstRun();
    randomHeight = randomInt(0, 10);
}

void ArmoredHelicopterEnemyCtrl::tick() {
    turnBarToCamera();
    object().face(hero().position());

    const Vec3 here = object().position();
    // Taking the hero's position at its own height makes the range a horizontal one, and keeps the
    // steps level.
    const Vec3 aboveHero = withHeight(hero().position(), here.y);
    const float range = distance(here, aboveHero);
    // It sets off beyond 120 and flies on until it is within 40. At one unit a tick, or 20 a
    // second, those 80 units take four seconds if the hero stands still.
    isWait = range > (isWait ? kHelicopterStopsWithin : kHelicopterRange);
    if (isWait) object().setPosition(stepToward(here, aboveHero, kHelicopterStep));

    if (range >= kHelicopterRange) return hideGun();
    showGun();
    fire();
}
