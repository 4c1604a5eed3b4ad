/*
 * Carries out the gift skills as separate steps that a derived class puts in order. The super
 * power and the healing run on their own once begun, each in a routine. The ball goes from
 * holdBall to throwBall, and the laser from windUpLaser through startBeam and repeated laserStep
 * calls to endLaser. Ball and laser hold the normal fire with lockFit, so each must release it
 * again. abandonSkills undoes whatever is under way when deactivation has ended the routines.
 */
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/combat/gun.h"
#include "game/combat/shots/beam.h"
#include "game/combat/shots/energy_ball.h"
#include "game/combat/skills/skill_kit.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"

namespace {

constexpr int kSuperPowerLevel = 2;
constexpr float kThrowForce = 1000;
constexpr float kFireHeldAfterThrow = 1;
constexpr float kBallLifetime = 10;
constexpr float kLaserTime = 10;
constexpr float kLaserStepsPerSecond = 10;
constexpr int kHealSteps = 50;
constexpr float kHealInterval = 0.1f;
constexpr float kHealEffectTime = 10;

// Values of the animator's "GiftSkill".
constexpr int kNoPose = 0;
constexpr int kLaserPose = 3;

}  // namespace

void SkillKit::beginSuperPower(const GiftSkillInfo& skill) {
    projectileActor->FireEnd();
    hasSuperPower_ = true;
    GameManager::Instance().wuDiTime = true;
    onGiftSuperPowerWait = onGiftSuperPower;
    skill.skillObject->show();
    fitLV = kSuperPowerLevel;
    fitPowerTotal = fitPower;
    start(superPowerCountdown());
}

Routine SkillKit::superPowerCountdown() {
    // The time is taken off in whole seconds, so a setting of 2.5 lasts for three waits: 2.5, 1.5,
    // 0.5, then -0.5 ends the loop.
    while (onGiftSuperPowerWait > 0) {
        co_await wait(1);
        onGiftSuperPowerWait -= 1;
    }
    endSuperPower();
}

void SkillKit::endSuperPower() {
    hasSuperPower_ = false;
    // The hero's list must hold an entry for this skill, since the result of gift is used without
    // a test.
    gift(GiftSkillType::超级强化)->skillObject->hide();
    fitLV = 0;
    fitPowerTotal = 0;
    GameManager::Instance().wuDiTime = false;
}

// Frees only the fire and the pose. The bonus and the invincible time run on until the countdown
// ends.
void SkillKit::GiftSuperPowerExcit() {
    lockFit = false;
    animator().setWhole("GiftSkill", kNoPose);
}

void SkillKit::holdBall(const GiftSkillInfo& skill) {
    projectileActor->FireEnd();
    lockFit = true;
    // The ball hangs below skillInitTrans until the throw, and abandonSkills tells a held ball by
    // that parent.
    yuanQidan = clone(*skill.skillObject, skill.skillInitTrans);
    yuanQidan->setLocalAngles(Vec3(0));
    tween::scale(yuanQidan, nengliangdanIscale, nengliangdanIscaleTime);
}

void SkillKit::throwBall() {
    start(Delay(kFireHeldAfterThrow, [this] { lockFit = false; }));
    SceneObject& ball = *yuanQidan;
    tween::scale(ball, nengliangdanIIscale, nengliangdanIIscaleTime);
    ball.get<ProjectileMoverPlayer>().setEnabled(true);
    ball.get<SphereCollider>().setEnabled(true);
    // Detached first, so that the hand no longer moves it; then turned, because the push goes
    // along the ball's own forward direction.
    ball.setParent(nullptr);
    ball.face(yuanQiDanPos);
    ball.get<Body>().push(ball.forward() * kThrowForce);
    ball.removeAfter(kBallLifetime);
}

void SkillKit::ThrowYuanQiDan() {
    // Once the ball is thrown the reference is cleared, so a second call does nothing.
    if (!yuanQidan) return;
    AudioManager::Instance().AudioPlayerEffect(SoundType::元气弹);
    animator().setWhole("GiftSkill", kNoPose);
    throwBall();
    yuanQidan = nullptr;
}

void SkillKit::windUpLaser() {
    isLasering_ = true;
    GameManager::Instance().lockSecoundUI = true;
    projectileActor->FireEnd();
    layzerTime = kLaserTime;
    lockFit = true;
    animator().setWhole("GiftSkill", kLaserPose);
}

void SkillKit::startBeam() {
    // Set here as well as in the wind-up, so that abandonSkills also ends a beam that was started
    // without one.
    isLasering_ = true;
    gift(GiftSkillType::超级激光)->skillObject->get<MagicBeamScript>().StartLazer();
    GameManager::Instance().isLayzer = true;
}

// From 10 the first step gives round(100) - 1 = 99, so 9.9. It does not stop at 0: the caller has
// to test layzerTime.
Routine SkillKit::laserStep() {
    // Counted in whole steps, since a hundred subtractions of 0.1 do not come to 0.
    layzerTime = (std::round(layzerTime * kLaserStepsPerSecond) - 1) / kLaserStepsPerSecond;
    co_await wait(1 / kLaserStepsPerSecond);
}

void SkillKit::endLaser() {
    isLasering_ = false;
    animator().setWhole("GiftSkill", kNoPose);
    animator().speed = 1;
    if (laserSound_) laserSound_->remove();
    gift(GiftSkillType::超级激光)->skillObject->get<MagicBeamScript>().ExcitLazer();
    GameManager::Instance().isLayzer = false;
    GameManager::Instance().lockSecoundUI = false;
    lockFit = false;
}

void SkillKit::heal(const GiftSkillInfo& skill, Ref<SceneObject> effectParent) {
    clone(*skill.skillObject, effectParent).removeAfter(kHealEffectTime);
    AudioManager::Instance().AudioPlayerEffect(SoundType::恢复);
    start(restoreHealth());
}

Routine SkillKit::restoreHealth() {
    // Measured once at the start, so damage taken during the five seconds of healing does not
    // change the step. With 200 missing, each of the 50 steps is 4.
    const int missing = vars().playerConfig.defcultHP - vars().playerConfig.HP;
    const int step = roundToInt(static_cast<float>(missing) / kHealSteps);
    for (int i = 0; i < kHealSteps; ++i) {
        GameManager::Instance().HPChange(-step);
        co_await wait(kHealInterval);
    }
}

void SkillKit::abandonSkills() {
    if (hasSuperPower_) endSuperPower();
    if (isLasering_) endLaser();
    // A thrown ball has no parent and is left to fly on.
    const bool holdsBall = yuanQidan && yuanQidan->parent();
    if (holdsBall) std::exchange(yuanQidan, nullptr)->remove();
    // Also covers a throw whose delayed release of the fire was cut off.
    lockFit = false;
}
