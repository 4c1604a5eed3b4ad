/*
 * Runs a mech in its two roles, ridden and hostile, which share one gun, the missile salvo and the
 * flag isShootTrue. When the hero on foot enters the trigger, offer stores the mech in
 * GameManager's IS, and ShootStart, ShootEnd and OnFeiDanBtnClick act only while it stands there.
 * A hit arrives through BeAttack, which updates the health bar and damage effects, then either
 * starts the timed attack of ShootPlayer or sets the death flag. Both roles fire through shoot and
 * send their missiles out through a MissilePair.
 */
#include "game/combat/mech/mech.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/canvas/button.h"
#include "engine/physics/casts.h"
#include "engine/platform/screen.h"
#include "game/combat/damage.h"
#include "game/combat/gun.h"
#include "game/combat/mech/missile_pair.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/target_tag.h"
#include "game/ui/base_panel.h"
#include "game/util/facing.h"
#include "game/util/health_fill.h"

namespace {

constexpr int kBoardButton = 14;
constexpr int kGunPower = 10;
constexpr float kShotInterval = 0.3f;
constexpr float kUnguidedForce = 2000;
// One hostile attack lasts 30 * 0.3 = 9 seconds of fire and costs the player 30 * 5 = 150 health.
constexpr int kShotsPerAttack = 30;
constexpr int kDamagePerShot = 5;
// With a full health of 1000, the first effect shows from 700 HP down and the second from 400
// down.
constexpr float kSmokesAt = 0.7f;  // Shares of its full health.
constexpr float kBurnsAt = 0.4f;

void showBoardButton(bool shown) {
    const Ref<SceneObject> hud = UIManager::Instance().GetPanel(ScenceType::GAME_Scence, PanelType::MAIN_PANEL);
    if (hud) hud->get<BasePanel>().btnCtrls[kBoardButton].button->object().setShown(shown);
}

std::optional<Hit> buildingInSights() {
    const Camera::Ray ray = mainCamera()->rayThrough(glm::floor(screenSize() / 2.0f));
    return castRay(ray.origin, ray.direction, kUnlimited, layerBit(kBuildingLayer));
}

}  // namespace

void IsCtrl::describe(Description<IsCtrl>& d) {
    SETTINGS(d, leftShootTrans, leftFeiDanTrans, rightFeiDanTrans, BullectData, leftFootFx, rightFootFx, defcultBlood,
             HP, hpCube, rightShootTrans);
    STATE(d, canFit, isShootTrue, isShooting);
    OPERATIONS(d, ShootStart, ShootEnd, OnFeiDanBtnClick, BeAttack, OnMoveAudioEffect, OnMoveEffect);
    d.expects("the missile as entry 1 of BullectData", [](const IsCtrl& mech) { return mech.BullectData.count() > 1; });
}

void IsCtrl::onFrame() {
    const GameManager& game = GameManager::Instance();
    if (!game.isdrive) object().get<Animator>().setWhole("Speed", 0);
    if (canFit && HP > 0) Tools::PosSwich::RotationAt(object(), game.player->position() + kUp);
    // A rider who is set down within its reach has not entered it anew, and would find no board button.
    const bool ridden = game.isdrive && isInReach();
    // The exchange stores this frame's state and yields the last one, so offer runs just in the
    // frame in which the ride ends, and only if the hero still stands in the trigger.
    if (std::exchange(ridden_, ridden) && !ridden && heroWithin_) offer();
}

void IsCtrl::onDisable() {
    // Flags left true would make ShootStart, ShootPlayer and AShootStart refuse once the object is
    // active again. Disabling the component alone leaves them as they are.
    if (!object().active()) isShootTrue = isShooting = false;
}

void IsCtrl::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag("Player")) return;
    // Noted even during a ride, when offer refuses, because onFrame needs it at the moment the
    // ride ends.
    heroWithin_ = true;
    offer();
}

void IsCtrl::onTriggerExit(Collider& other) {
    if (!other.object().hasTag("Player")) return;
    heroWithin_ = false;
    GameManager& game = GameManager::Instance();
    // A ridden mech must stay in game.IS, or isInReach would turn false and the rider's weapons
    // would go dead.
    if (game.isdrive) return;
    showBoardButton(false);
    game.IS = nullptr;
}

void IsCtrl::offer() {
    GameManager& game = GameManager::Instance();
    if (game.isdrive || game.isFly || !object().hasTag("IS")) return;
    showBoardButton(true);
    game.IS = object();
}

void IsCtrl::OnMoveAudioEffect() {
    AudioManager::Instance().AudioPlayerEffect(SoundType::机甲移动);
}

void IsCtrl::OnMoveEffect(int isLeft) {
    const SceneObject& footfall = *(isLeft ? rightFootFx : leftFootFx);
    clone(footfall, footfall.position()).show();
}

bool IsCtrl::isInReach() const {
    return GameManager::Instance().IS.orNull() == &object();
}

projectileActor& IsCtrl::gun() const {
    return leftShootTrans->child(0).get<projectileActor>();
}

void IsCtrl::shoot() {
    gun().fitPower = kGunPower;
    gun().FireStart();
}

// Clearing the flag ends the loop of ShootStartP at its next check and lets ShootStart or
// ShootPlayer begin anew.
void IsCtrl::putGunAway() {
    isShootTrue = false;
    gun().object().hide();
    gun().FireEnd();
}

void IsCtrl::ShootStart() {
    if (!isInReach() || isShootTrue) return;
    logDebug("IS SHOOT Start");
    // Must be set before the burst starts, since the routine's loop runs only while it is true.
    isShootTrue = true;
    gun().object().show();
    burst_.stop();  // Or quick taps would keep several bursts going.
    burst_ = start(ShootStartP());
}

void IsCtrl::ShootEnd() {
    if (!isInReach()) return;
    putGunAway();
    logDebug("IS SHOOT End");
}

// Aims anew for each shot, at the locked target if there is one and otherwise at the aim point.
// The flag is checked once per pass, so a release in mid-shot lets the current 0.3 seconds run
// out.
Routine IsCtrl::ShootStartP() {
    while (isShootTrue) {
        const GameManager& game = GameManager::Instance();
        if (game.outPos) {
            gun().aimAtTagged(game.outPos);
        } else {
            gun().object().face(game.outPoint);
        }
        shoot();
        co_await wait(kShotInterval / 2);
        // The trigger is held for 0.15 seconds and released for 0.15, so each pass is a separate
        // pull.
        gun().FireEnd();
        co_await wait(kShotInterval / 2);
    }
}

// Building the pair already puts two visible missiles into the scene, so each call is a launch.
// Entry 1 must exist, as describe demands.
MissilePair IsCtrl::launchMissiles() const {
    return {*BullectData[1], *leftFeiDanTrans, *rightFeiDanTrans};
}

void IsCtrl::OnFeiDanBtnClick() {
    if (isInReach()) start(AShootStart());
}

Routine IsCtrl::AShootStart() {
    // A press during a fan-out is ignored. The flag falls before the release, so the next salvo
    // may start while this one is still flying to its target.
    if (std::exchange(isShooting, true)) co_return;
    AudioManager::Instance().AudioPlayerEffect(SoundType::飞弹);
    MissilePair missiles = launchMissiles();
    co_await missiles.fanOut();
    isShooting = false;

    // The lock is read after the fan-out, so a target chosen while the missiles spread still
    // counts.
    if (const Ref<SceneObject> target = GameManager::Instance().outPos) {
        missiles.homeOn(*target, true);
        co_return;
    }
    // With no building in the line of sight, the missiles keep the heading of their last waypoint
    // and are pushed along it.
    if (const std::optional<Hit> hit = buildingInSights()) {
        logDebug("被激光攻击:{}", hit->object->name());
        missiles.face(hit->point);
    }
    missiles.pushForward(kUnguidedForce);
}

// HP may drop below zero: a hit of 10 at 5 HP leaves -5, which clears canFit. Further hits on a
// wreck skip the damage and its effects, and do not start an attack.
void IsCtrl::BeAttack(int damage) {
    if (HP > 0) {
        HP -= damage;
        BloodShow();
        EffectBroken();
    }
    canFit = HP > 0;
    if (canFit) return ShootPlayer();
    ShootEnd();
    object().get<Animator>().setFlag("Die", true);
}

// The casts keep the division from truncating to 0 or 1: 650 of 1000 gives 0.65. Health below zero
// counts as 0.
float IsCtrl::healthShare() const {
    return static_cast<float>(std::max(HP, 0)) / static_cast<float>(defcultBlood);
}

void IsCtrl::BloodShow() {
    setHealthFill(*hpCube, HP, defcultBlood);
    if (const Ref<ArticalTag> tag = object().find<ArticalTag>()) tag->helth = std::max(HP, 0);  // Nobody locks a wreck.
}

// Expects HP to be lowered already. The stages add up, so one hit from 1000 to 300 shows the first
// two together. The wreck's part runs once, because BeAttack calls this only if the mech was alive
// before the hit.
void IsCtrl::EffectBroken() {
    const SceneObject& effects = object().child("Expore");
    if (healthShare() <= kSmokesAt) effects.child(0).show();
    if (healthShare() <= kBurnsAt) effects.child(1).show();
    if (HP > 0) return;
    effects.child(2).show();
    AudioManager::Instance().AudioPlayerEffect(SoundType::飞弹爆炸, 1);
}

void IsCtrl::ShootPlayer() {
    // Hits during a running attack do not start a second one, as the flag stays set until
    // putGunAway.
    if (std::exchange(isShootTrue, true)) return;
    gun().object().show();
    start(ShootStartPP());
}

Routine IsCtrl::ShootStartPP() {
    for (int i = 0; i < kShotsPerAttack; ++i) {
        gun().object().face(GameManager::Instance().player->position() + kUp);
        shoot();
        GameManager::Instance().HPChange(kDamagePerShot);  // Whether or not the bullet strikes.
        co_await wait(kShotInterval);
    }
    co_await wait(1);
    // The gun is released before the salvo, so a hit during the fan-out can already start the next
    // attack.
    putGunAway();

    MissilePair missiles = launchMissiles();
    co_await missiles.fanOut();
    isShooting = false;
    missiles.homeOn(*GameManager::Instance().player, false);
}
