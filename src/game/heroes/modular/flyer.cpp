/*
 * Decides each frame whether the flyer shoots or holds its fire, then matches jet flames and
 * animator to its flight. The flight state itself lives in PlayerMoveCtrl: the button handlers
 * here flip its isFly and isFlyCruises, and its physics step carries out the fall and the landing.
 * Shots and gifts go to the PlayerSkillCtrlBase on the same object. The mover and the animator
 * adapter are fetched in onFirstRun, which therefore has to come before any handler that uses
 * them.
 */
#include "game/heroes/modular/flyer.h"

#include "engine/camera/camera.h"
#include "engine/physics/character.h"
#include "game/combat/skills/hero_skills.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/target_tag.h"
#include "game/heroes/modular/animator_adapters.h"
#include "game/heroes/modular/mover.h"
#include "game/heroes/riding.h"
#include "game/util/facing.h"

namespace Modularity {
namespace {

constexpr float kFullThrust = 7;
// Growth feeds on itself: 5 per second from a standstill, 5 + 1.1 * 7 = 12.7 per second near the
// top, so full thrust takes about 0.85 s.
constexpr float kThrustGrowth = 5;       ///< Per second ...
constexpr float kThrustFeedback = 1.1f;  ///< ... and this share of itself on top.
constexpr float kRisePerThrust = 0.05f;  ///< Units per call.

constexpr int kHandJets = 2;
constexpr float kHeadingOfFullLean = 3;  ///< Plain flight's is 2, a cruise's more.
constexpr float kLaserLookAhead = 100;
constexpr int kFootstepOverlapClass = 3;

// The animator's "GiftSkill".
constexpr int kThrowingBall = 1;
constexpr int kPoweringUp = 2;

}  // namespace

void ZAVAEventCtrl::describe(Description<ZAVAEventCtrl>& d) {
    SETTINGS(d, weiYan, attackTimeDefcut, zhunxing, hunk, leftFirePos, rightFirePos);
    STATE(d, addSpeed, attackTime);
    OPERATIONS(d, MoveVer, EndMoveVer, ChangeMove, ChangeFlyCruises, OnFitFlyClick, GetSkilChange, MoveAudio,
               isCanMoveDown, KeepFire);
}

void ZAVAEventCtrl::onFirstRun() {
    playerMoveCtrl = object().get<PlayerMoveCtrl>();
    zavaAnimCtrl = object().get<ZAVAAnimCtrl>();
    logDebug("更换皮肤");
}

void ZAVAEventCtrl::onFrame() {
    const GameManager& game = GameManager::Instance();
    // No shots from inside a car.
    const bool isAiming = game.isLoackEnemy && !playerMoveCtrl->seated;
    if (isAiming) {
        IsFire();
    } else {
        OffFire();
    }
    // Follows the lock, not the shot: it is already true while IsFire() is still waiting on a
    // passer-by.
    object().get<PlayerSkillCtrlBase>().isFiring = isAiming;
    showFlight(isAiming);

    // While the laser flag is up, the player turns to where the camera looks. PlayerMoveCtrl
    // clears the flag with its next moving step.
    if (!game.isLayzer) return;
    const SceneObject& view = mainCamera()->object();
    Tools::PosSwich::RotationAt(game.player, view.position() + view.forward() * kLaserLookAhead);
}

void ZAVAEventCtrl::showFlight(bool isAiming) const {
    // With four flames in flight, aiming puts out 0 and 1 and leaves 2 and 3 burning; on foot all
    // are out.
    for (int i = 0; i < weiYan.count(); ++i) weiYan[i]->setShown(playerMoveCtrl->isFly && !(isAiming && i < kHandJets));
    // Plain flight straight ahead gives 2 / 3, and a cruise at its default speed 4 / 3, so the
    // value can pass 1.
    zavaAnimCtrl->SetAnim("Lean", length(flat(playerMoveCtrl->m_Move)) / kHeadingOfFullLean);
    zavaAnimCtrl->SetAnim("Falling", playerMoveCtrl->fallDown);
}

void ZAVAEventCtrl::IsFire() {
    const Ref<SceneObject> target = GameManager::Instance().outPos;
    if (!target) return;
    const Ref<ArticalTag> tag = target->find<ArticalTag>();
    const bool isPasserBy = tag && tag->enemyType == EnemyType::NPC;
    // Anything but an NPC gets the full time at once and is shot at in the same frame. For an NPC
    // the time adds up frame by frame, so with the default it must stay locked for a second.
    attackTime = isPasserBy ? attackTime + frameTime() : attackTimeDefcut;
    if (attackTime < attackTimeDefcut) return;

    zavaAnimCtrl->SetAnim("IsFit", true);
    Tools::PosSwich::RotationAt(object(), target);
    object().get<PlayerSkillCtrlBase>().OnPutingFireOn();
}

// Runs in every frame without a lock, so a break in the lock makes a passer-by's wait start again
// from 0.
void ZAVAEventCtrl::OffFire() {
    object().get<PlayerSkillCtrlBase>().OnPutingFireOff();
    zavaAnimCtrl->SetAnim("IsFit", false);
    attackTime = 0;
}

void ZAVAEventCtrl::MoveVer(float move) {
    // The rise is per call, so a button that is still held when a panel pauses the game would fly on.
    if (frameTime() == 0 || playerMoveCtrl->seated || ridesMech()) return;
    // Tested before the growth is added, so the thrust may end one frame's growth above 7.
    if (addSpeed <= kFullThrust) addSpeed += frameTime() * (kThrustGrowth + kThrustFeedback * addSpeed);

    PlayerMoveCtrl& mover = *playerMoveCtrl;
    if (!mover.isFly) {
        // Flight has to be on before the rise: while it is off, the ground check would pull the
        // hero back down.
        mover.OnFitFlyClick();
        mover.hop();
    }
    // At full thrust and a `move` of 1 this is 7 * 0.05 = 0.35 units a call. In a cruise the
    // height comes from the stick through flightHeading() instead.
    if (!mover.isFlyCruises) mover.controller->move(object().up() * move * addSpeed * kRisePerThrust);
}

// With isFly off, the mover's next ground check lets the hero fall or land, and it still remembers
// the flight, which is what brings the pound. The cruise is cleared so that the next take-off
// starts as plain flight.
void ZAVAEventCtrl::ChangeMove() {
    if (!playerMoveCtrl->isFly) return;
    playerMoveCtrl->OnCloseFlyClick();
    playerMoveCtrl->isFlyCruises = false;
}

// Can be switched on foot too, where it waits: the mover cruises only when isFly is set as well.
void ZAVAEventCtrl::ChangeFlyCruises() {
    playerMoveCtrl->isFlyCruises = !playerMoveCtrl->isFlyCruises;
}

void ZAVAEventCtrl::OnFitFlyClick() {
    if (GameManager::Instance().isFly) playerMoveCtrl->hop();
}

void ZAVAEventCtrl::GetSkilChange(GiftSkillType giftSkillType) {
    PlayerSkillCtrlBase& skills = object().get<PlayerSkillCtrlBase>();
    // Two of the gifts also set "GiftSkill" for the hero's body; the other three only start the
    // skill, and unlisted kinds do nothing.
    switch (giftSkillType) {
        case GiftSkillType::超级强化:
            skills.OnGiftSuperPower();
            return zavaAnimCtrl->SetAnim("GiftSkill", kPoweringUp);
        case GiftSkillType::元气弹:
            skills.OnGiftAirburstBomb();
            return zavaAnimCtrl->SetAnim("GiftSkill", kThrowingBall);
        case GiftSkillType::超级激光:
            return skills.InitSuperLayzerSkill();
        case GiftSkillType::黑洞:
            return skills.InitDarkHole();
        case GiftSkillType::回血:
            return skills.OnGiftRecower();
        default:
            return;
    }
}

void ZAVAEventCtrl::MoveAudio() {
    AudioManager::Instance().AudioPlayerEffect(SoundType::移动脚步, kFootstepOverlapClass);
}

}  // namespace Modularity
