/*
 * Carries out the hero's gift skills. Each entry point looks up its gift and does nothing without
 * one; otherwise it starts an effect directly or hands over to a routine that waits and then acts.
 * The ball and the laser keep their progress in members shared with the base class, so their
 * routines test that state again after waiting. The dash and the laser both write the animator's
 * speed.
 */
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "game/combat/damage.h"
#include "game/combat/quarry.h"
#include "game/combat/skills/black_hole.h"
#include "game/combat/skills/hero_skills.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/util/facing.h"

namespace BaseMonoManager {
namespace {

constexpr float kBallHoldTime = 1;
constexpr float kBallAimDistance = 10;
constexpr float kLaserWindUp = 0.4f;
// For a beam that begins with 10 seconds left, the pose freezes after about 0.1 seconds.
constexpr float kLaserPoseFreezesAt = 9.9f;  // Seconds left.
constexpr float kDashTime = 10;
constexpr float kCityReach = 50;  // Of the overhead laser and the black hole.
constexpr float kArenaReach = 20;

constexpr float kOverheadLaserTime = 10;
constexpr float kOverheadLaserHeight = 1.8f;
constexpr float kOverheadLaserInterval = 0.05f;
constexpr int kOverheadLaserDamage = 10;

constexpr float kPoundWindUp = 0.2f;
constexpr float kShockTime = 3;

}  // namespace

void PlayerSkillCtrlBase::OnGiftSuperPower() {
    const GiftSkillInfo* skill = gift(GiftSkillType::超级强化);
    if (!skill) return;
    AudioManager::Instance().AudioPlayerEffect(SoundType::超级强化, 2);
    beginSuperPower(*skill);
}

void PlayerSkillCtrlBase::OnGiftAirburstBomb() {
    const GiftSkillInfo* skill = gift(GiftSkillType::元气弹);
    if (!skill) return;
    // Pressing again while a ball is held makes no second ball, but does start another throw
    // timer.
    if (!yuanQidan) {
        // Comes before holdBall(), so that the hero already faces the enemy and the destination is
        // set when the ball appears.
        aimBall();
        holdBall(*skill);
    }
    start(ThrowYuanQiDanT(kBallHoldTime));
}

void PlayerSkillCtrlBase::aimBall() {
    if (const Ref<SceneObject> enemy = GameManager::Instance().outEnemy) {
        yuanQiDanPos = enemy->position();
        Tools::PosSwich::RotationAt(object(), yuanQiDanPos);
    } else {
        // Without an enemy the ball goes to a point 10 units straight ahead.
        yuanQiDanPos = object().position() + object().forward() * kBallAimDistance;
    }
}

Routine PlayerSkillCtrlBase::ThrowYuanQiDanT(float t) {
    co_await wait(t);
    // The ball may be gone after the wait, for example if an earlier timer has thrown it.
    if (!yuanQidan) co_return;
    AudioManager::Instance().AudioPlayerEffect(SoundType::元气弹, 1);
    throwBall();
}

void PlayerSkillCtrlBase::InitSuperLayzerSkill() {
    logDebug("{}", lockFit);
    if (lockFit || !gift(GiftSkillType::超级激光)) return;
    windUpLaser();
    start(ExcitLayzer());
}

Routine PlayerSkillCtrlBase::ExcitLayzer() {
    co_await wait(kLaserWindUp);
    startBeam();
    // Created on first use and kept, so later beams play through the same source.
    if (!laserSound_) laserSound_ = createObject("LaserSound").add<SoundSource>().object();
    laserSound_->get<SoundSource>().playOnce(AudioManager::GetAudio(SoundType::超级激光));
    // The loop ends only when layzerTime runs out, so it has to fall while laserStep() runs.
    while (layzerTime > 0) {
        if (layzerTime <= kLaserPoseFreezesAt) animator().speed = 0;
        co_await laserStep();
    }
    endLaser();
}

void PlayerSkillCtrlBase::OnGiftRecower() {
    if (const GiftSkillInfo* skill = gift(GiftSkillType::回血)) heal(*skill, object());
}

void PlayerSkillCtrlBase::InitDarkHole() {
    const GiftSkillInfo* skill = gift(GiftSkillType::黑洞);
    if (!skill) return;
    // Victims are sought within 50 units of the hero, not of the hole. The other rules keep their
    // defaults: a pull of 3 seconds, no explosion and the standard damage.
    BlackHole::open(*skill->skillObject, object(),
                    {.ahead = 10, .seize = [](const Vec3& hero) { return quarry::seizeCityUnits(hero, kCityReach); }});
}

void PlayerSkillCtrlBase::InitDarkHole2() {
    const GiftSkillInfo* skill = gift(GiftSkillType::黑洞);
    if (!skill) return;
    // Quicker than the city's: with a pull of 1 second it collapses 2 seconds after opening
    // instead of 4. It opens 30 units ahead of the camera but seizes only within 20 units of the
    // hero.
    BlackHole::open(*skill->skillObject, object(),
                    {.ahead = 30,
                     .seize = [](const Vec3& hero) { return quarry::seizeVirudZombies(hero, kArenaReach); },
                     .pullTime = 1,
                     .explosion = expore});
}

SceneObject& PlayerSkillCtrlBase::wear(const GiftSkillInfo& skill, float seconds) {
    SceneObject& effect = clone(*skill.skillObject, object());
    effect.removeAfter(seconds);
    return effect;
}

void PlayerSkillCtrlBase::OnWuDiBtnClick() {
    const GiftSkillInfo* skill = gift(GiftSkillType::无敌加速跑);
    if (!skill) return;
    AudioManager::Instance().AudioPlayerEffect(SoundType::黑洞);
    wear(*skill, kDashTime);
    start(dash());
}

Routine PlayerSkillCtrlBase::dash() {
    // Set before the wait, so that onDisable() can tell that there is a dash to undo.
    isDashing_ = true;
    animator().speed = 2;
    GameManager::Instance().wuDiTime = true;
    co_await wait(kDashTime);
    endDash();
}

// Reached from dash() and from onDisable(). It only writes fixed values, so a second call changes
// nothing more.
void PlayerSkillCtrlBase::endDash() {
    isDashing_ = false;
    GameManager::Instance().wuDiTime = false;
    animator().speed = 1;
}

void PlayerSkillCtrlBase::OnLayZerClick() {
    const GiftSkillInfo* skill = gift(GiftSkillType::头顶激光);
    if (!skill) return;
    AudioManager::Instance().AudioPlayerEffect(SoundType::小激光);
    SceneObject& laser = wear(*skill, kOverheadLaserTime);
    laser.setPosition(object().position() + kUp * kOverheadLaserHeight);
    start(LayerZerFit(laser));
}

Routine PlayerSkillCtrlBase::LayerZerFit(Ref<SceneObject> laser) {
    // There is no counter: the loop ends when the effect is removed after its 10 seconds and the
    // reference becomes empty.
    while (laser) {
        // Picked anew at each step, so the beam moves on as soon as another unit comes first. At
        // 10 damage every 0.05 seconds it deals up to about 200 a second.
        if (const Ref<SceneObject> victim = quarry::firstCityUnit(object().position(), kCityReach)) {
            laser->face(victim->position());
            hurt(*victim, kOverheadLaserDamage);
        } else {
            laser->face(object().position() + object().forward() * 5.0f);
        }
        co_await wait(kOverheadLaserInterval);
    }
}

void PlayerSkillCtrlBase::OnFitGroundClick() {
    // Passes the template itself, so the routine does not need the skill entry after its wait.
    if (const GiftSkillInfo* skill = gift(GiftSkillType::捶地板)) start(poundGround(skill->skillObject));
}

Routine PlayerSkillCtrlBase::poundGround(Ref<SceneObject> shock) {
    animator().trigger("FitGround");
    co_await wait(kPoundWindUp);
    // The position is read after the wind-up, so the shock appears one unit ahead of where the
    // hero stands by then.
    leaveShock(*shock, object().position() + object().forward());
}

Ref<SceneObject> PlayerSkillCtrlBase::FallDown() {
    const GiftSkillInfo* skill = gift(GiftSkillType::捶地板);
    if (!skill) return nullptr;
    // There is no wind-up here, and the place comes from the skill's own marker instead of from
    // the hero.
    return leaveShock(*skill->skillObject, skill->skillInitTrans->position());
}

SceneObject& PlayerSkillCtrlBase::leaveShock(const SceneObject& shock, const Vec3& position) {
    AudioManager::Instance().AudioPlayerEffect(SoundType::坦克开炮);
    SceneObject& effect = clone(shock, position, object().rotation(), object());
    // Detached so that the shock stays where it struck when the hero moves on or is removed.
    effect.setParent(nullptr);
    effect.show();
    effect.removeAfter(kShockTime);
    return effect;
}

}  // namespace BaseMonoManager
