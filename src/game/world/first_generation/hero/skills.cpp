/*
 * Turns button presses into gun cycles, rocket salvos and gift skills. Guns and rockets run as
 * coroutines, each behind its own flag (isFit, isRocket), so neither overlaps itself but both can
 * run side by side. The gift skills look up their entry first and stop without one. Super power
 * meets the guns through lockFit, which keeps a fire cycle waiting, and the black hole is given
 * this army's own functions for seizing and crushing units.
 */
#include "game/world/first_generation/hero/skills.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "game/camera/orbit_camera.h"
#include "game/combat/gun.h"
#include "game/combat/skills/black_hole.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/target_tag.h"
#include "game/util/facing.h"
#include "game/world/first_generation/hero/black_hole_prey.h"
#include "game/world/first_generation/hero/drone.h"

namespace {

constexpr float kHoldInterval = 1;
constexpr float kGatlingCycleTime = 0.1f;
constexpr float kBallAimReach = 100;
constexpr float kLaserWindUp = 0.4f;
constexpr float kHoleBeyondHero = 20;

}  // namespace

void PlayerSkillCtrl::describe(Description<PlayerSkillCtrl>& d) {
    d.extends<SkillKit>();
    OPERATIONS(d, OnPutingFireOn, OnFeiDanSkill, OnGiftSuperPower, OnGiftAirburstBomb, InitSuperLayzerSkill,
               OnGiftRecower, InitDarkHole, FireCallBack);
}

WingmanDrone& PlayerSkillCtrl::makeDrone(const SceneObject& model, SceneObject& slot) {
    // Drones made through the shared kit are thereby of the kind that hunts from the enemy
    // registry.
    return launchDrone<ComPanionPlaneShotting>(model, rebortClass.rebortBornGroup, slot, rebortClass.fireList);
}

Vec3 PlayerSkillCtrl::droneGroupAnchor() const {
    return GameManager::Instance().player->position();
}

void PlayerSkillCtrl::OnPutingFireOn() {
    start(fireCycle());
    if (specialSkillType == SpecialSkillType::火箭弹) start(salvo());
}

Routine PlayerSkillCtrl::fireCycle() {
    // Both conditions are tested before the flag is taken, so a press without a lock does not
    // block the next one.
    if (isFit || !GameManager::Instance().isLoackEnemy) co_return;
    isFit = true;
    while (lockFit) co_await wait(kHoldInterval);
    // Aims only after the hold is over, because the target may have moved or changed during the
    // wait.
    aimGun();
    if (normalSkillType == NormalSkillType::激光) {
        co_await fireLaserTriple();
    } else {
        fireGatling();
        // The laser is awaited to its end, whereas fireGatling returns at once, so this wait gives
        // the cycle its length.
        co_await wait(kGatlingCycleTime);
    }
    isFit = false;
}

void PlayerSkillCtrl::aimGun() const {
    const Ref<SceneObject> target = GameManager::Instance().outPos;
    // Turning the gun to a point one `kUp` above the target's position is the fallback for when
    // aimAtTagged reports false.
    if (target && !projectileActor->aimAtTagged(target)) projectileActor->object().face(target->position() + kUp);
}

Routine PlayerSkillCtrl::salvo() {
    if (std::exchange(isRocket, true)) co_return;
    // Without an armoured target no rocket leaves, but the reload time below still runs.
    if (isArmoured(GameManager::Instance().outPos)) {
        for (const Ref<SceneObject>& point : rocletInfo.rocketMovePosList) {
            // The rocket gets a function instead of a fixed target, so each call returns whatever
            // is locked at that moment.
            launchRocket(*rocletInfo.rocket, *point, Ease::Out, [] { return GameManager::Instance().outPos; });
        }
    }
    co_await wait(rocletInfo.rocktFireTime);
    isRocket = false;
}

void PlayerSkillCtrl::OnGiftSuperPower() {
    const GiftSkillInfo* skill = gift(GiftSkillType::超级强化);
    if (!skill) return;
    AudioManager::Instance().AudioPlayerEffect(SoundType::超级强化);
    beginSuperPower(*skill);
    // fireCycle looks at this flag once a second, so a held cycle may go on up to a second after
    // the release.
    lockFit = true;
}

void PlayerSkillCtrl::OnGiftAirburstBomb() {
    const GiftSkillInfo* skill = gift(GiftSkillType::元气弹);
    if (!skill) return;
    ThrowYuanQiDan();
    aimBall();
    holdBall(*skill);
}

// A locked target comes first, shifted by its tag's offset if it has one. Otherwise `outPoint`
// serves if it is nearer than 100; beyond that, the old aim and the hero's facing stay as they
// are.
void PlayerSkillCtrl::aimBall() {
    const GameManager& game = GameManager::Instance();
    if (game.outPos) {
        const Ref<ArticalTag> tag = game.outPos->find<ArticalTag>();
        yuanQiDanPos = game.outPos->position() + (tag ? tag->PosUIOff : Vec3(0));
    } else if (distance(object().position(), game.outPoint) < kBallAimReach) {
        yuanQiDanPos = game.outPoint;
    } else {
        return;
    }
    Tools::PosSwich::RotationAt(object(), yuanQiDanPos);
}

void PlayerSkillCtrl::InitSuperLayzerSkill() {
    if (!gift(GiftSkillType::超级激光)) return;
    windUpLaser();
    start(laser());
}

Routine PlayerSkillCtrl::laser() {
    co_await wait(kLaserWindUp);
    // Freezes the animation in the pose reached after the 0.4 second wind-up, before the beam
    // starts.
    animator().speed = 0;
    startBeam();
    while (layzerTime > 0) co_await laserStep();
    endLaser();
}

void PlayerSkillCtrl::OnGiftRecower() {
    if (const GiftSkillInfo* skill = gift(GiftSkillType::回血)) heal(*skill, skill->skillInitTrans);
}

void PlayerSkillCtrl::InitDarkHole() {
    const GiftSkillInfo* skill = gift(GiftSkillType::黑洞);
    if (!skill) return;
    // Adding the camera's distance makes the hole open farther off when the camera is farther
    // back: a distance of 8 gives 28.
    const float ahead = mainCamera()->object().get<CameraFollow>().distance + kHoleBeyondHero;
    BlackHole::open(*skill->skillObject, object(),
                    {.ahead = ahead, .seize = seizeOlderUnits, .finish = crushOlderUnit});
}
