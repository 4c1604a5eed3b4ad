/*
 * Runs a tank's shots at the hero and its break-up. FitPlayer starts the shoot routine, which
 * waits, turns the turret and fires; isFitPlayer keeps a second routine from starting meanwhile.
 * Damage comes in through BeAttack, directly or from BeAttackTerminates, and the hit that empties
 * HP runs Boom and then Die. Loose parts are cut from the hull so that each moves as a body of its
 * own.
 */
#include "game/world/units/tank.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/target_tag.h"
#include "game/heroes/main_hero/mover.h"
#include "game/util/facing.h"
#include "game/world/units/ground_mover.h"

namespace Modularity {
namespace {

constexpr const char* kMuzzleFlash = "SM_Veh_Tank_USA_Turret_01/FX_CannonShot_01 (1)";
constexpr const char* kImpactOnHero = "FX_GroundCrack_Blast_01";
constexpr int kShellDamage = 1;
constexpr int kGunChannel = 2;
constexpr int kTearingDamage = 10000;
/// Paid for the break-up, on top of `expValue`.
constexpr int kBreakUpExperience = 2;
constexpr float kHullMass = 200;
// How the blast throws a loose part: units a second upward and any way, and radians a second.
constexpr float kTossUp = 8;
constexpr float kTossScatter = 4;
constexpr float kTossSpin = 5;

void replay(SceneObject& effect) {
    // Hiding first makes an effect that is still shown start over.
    effect.hide();
    effect.show();
}

Body& freeBodyOf(SceneObject& object) {
    Body& body = object.find<Body>() ? object.get<Body>() : object.add<Body>();
    body.kinematic = false;
    return body;
}

void flinchIfIdle(const SceneObject& hero) {
    const auto mover = hero.find<BaseMonoManager::Player::PlayerMove>();
    if (mover && mover->playerAnim->isIn("Base Layer.Idle")) mover->playerAnim->trigger("BeAttack");
}

}  // namespace

void TankEnemyCtrl::describe(Description<TankEnemyCtrl>& d) {
    d.extends<ArmedVehicle>();
    SETTINGS(d, horPaoKou, horzontalRotateTime, ex);
    STATE(d, isTerminates);
    OPERATIONS(d, BeAttackTerminates);
}

void TankEnemyCtrl::onCreate() {
    ArmedVehicle::onCreate();
    groundPosMove->SetTankDefacult(this);
}

void TankEnemyCtrl::BeAttack(int idamager) {
    // A dead tank stops here, so it breaks up and pays only once.
    if (!takeDamage(idamager)) return;
    EffectBroken();
    BloodShow();
    if (HP > 0) return groundPosMove->BeAttack();
    // The two payments add up: with an expValue of 1 the kill gives 2 + 1 = 3 experience.
    Boom();
    Die();
}

void TankEnemyCtrl::BeAttackTerminates() {
    // Set before the damage, because loosen reads it while BeAttack runs.
    isTerminates = true;
    BeAttack(kTearingDamage);
}

void TankEnemyCtrl::Boom() {
    freeBodyOf(object()).mass = kHullMass;
    for (const Ref<SceneObject> part : ex) loosen(*part);
    showStage(kLightDamage, false);
    showStage(kHeavyDamage, false);
    GameManager::Instance().ExpChange(kBreakUpExperience);
}

void TankEnemyCtrl::loosen(SceneObject& part) const {
    // Once detached, the part is no longer removed along with the hull.
    part.setParent({});
    part.add<BoxCollider>();
    Body& body = freeBodyOf(part);
    // After a tearing, tagged parts get neither the toss nor the removal timer.
    if (isTerminates && part.find<ArticalTag>()) return;
    body.velocity = kUp * kTossUp + randomInSphere() * kTossScatter;
    body.spin = randomInSphere() * kTossSpin;
    part.removeAfter(kWreckSeconds);
}

void TankEnemyCtrl::FitPlayer(float) {
    if (targetInBand() && !isFitPlayer) start(shoot());
}

Routine TankEnemyCtrl::shoot() {
    isFitPlayer = true;
    co_await wait(fitFrequency);
    // The turret has come off.
    if (HP <= 0) co_return;
    Tools::PosSwich::RotationAt(horPaoKou, groundPosMove->target, horzontalRotateTime);
    co_await wait(horzontalRotateTime);
    // The path is looked up under the tank, so a turret that was detached during the turn fires
    // nothing.
    if (const Ref<SceneObject> muzzleFlash = object().findChild(kMuzzleFlash)) fireShell(*muzzleFlash);
    isFitPlayer = false;
}

void TankEnemyCtrl::fireShell(SceneObject& muzzleFlash) const {
    AudioManager::Instance().AudioPlayerEffect(SoundType::坦克开炮, kGunChannel);
    replay(muzzleFlash);
    GameManager::Instance().HPChange(kShellDamage);
    const SceneObject& hero = *GameManager::Instance().player;
    if (const Ref<SceneObject> impact = hero.findDescendant(kImpactOnHero)) replay(*impact);
    logDebug("坦克对玩家发动一次攻击,攻击伤害为{}", drawDamage());
    flinchIfIdle(hero);
}

}  // namespace Modularity
