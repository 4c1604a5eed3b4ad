/*
 * Supplies the steps from which a derived class builds its fire cycles and rocket salvos. Both
 * fireGatling and fireLaserTriple reach the gun through shoot, which works on the shared
 * projectileActor. The super power strengthens that fire by changing two fields, fitLV for the
 * ammunition and fitPowerTotal for the power, which the next shots then read. onFirstRun starts
 * the wingman loop and gives the gun its basic power; onDisable clears the flags that the ended
 * routines can no longer clear themselves.
 */
#include "game/combat/skills/skill_kit.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/tween/tween.h"
#include "game/combat/gun.h"
#include "game/combat/shots/rocket.h"
#include "game/core/audio_manager.h"
#include "game/core/target_tag.h"

namespace {

constexpr int kFirstLaserAmmunition = 17;
constexpr int kLaserShots = 3;
constexpr float kLaserShotInterval = 0.1f;
constexpr float kLaserRest = 0.75f;
constexpr float kRocketRiseTime = 0.5f;

}  // namespace

void SkillKit::RocketClass::describe(Description<RocketClass>& d) {
    SETTINGS(d, rocketMovePosList, rocket, rocktFireTime);
}

void SkillKit::RebortClass::describe(Description<RebortClass>& d) {
    SETTINGS(d, rebort, fireList, liaoJiTrans, rebortBornGroup, rebortMovePosList, liaoJi, rebortList, planeCtrl);
}

void SkillKit::GiftSkillInfo::describe(Description<GiftSkillInfo>& d) {
    SETTINGS(d, giftSkillName, skillType, skillObject, skillInitTrans);
}

void SkillKit::describe(Description<SkillKit>& d) {
    SETTINGS(d, projectileActor, normalSkillType, specialSkillType, fitDefault, fitLV, lockFit, rocletInfo, rebortClass,
             giftSkillInfo, onGiftSuperPower, onGiftSuperPowerWait, fitPower, nengliangdanIscale,
             nengliangdanIscaleTime, nengliangdanIIscale, nengliangdanIIscaleTime, layzerTime, fitlayzerDefault);
    STATE(d, yuanQidan, yuanQiDanPos, isFit, isRocket, fitPowerTotal, posSetr, initPlane, waitTime);
    OPERATIONS(d, OnPutingFireOff, OnBigSkill, InitPlane, InitCompanionPos, GiftSuperPowerExcit, ThrowYuanQiDan);
}

void SkillKit::onFirstRun() {
    start(wingmanLoop());
    projectileActor->fitPower = fitDefault;
    fitPowerTotal = 0;
}

void SkillKit::onDisable() {
    // Switching off the component alone, with its object still active, resets nothing.
    if (object().active()) return;
    // A routine cut off in mid-wait leaves its flag set. With initPlane stuck at true, for one,
    // InnitPlane would return at once on every later call.
    isFit = isRocket = initPlane = false;
    if (projectileActor) projectileActor->FireEnd();
    abandonSkills();
}

int SkillKit::GetGiftSkill(GiftSkillType giftSkillType) const {
    for (int i = 0; i < giftSkillInfo.count(); ++i) {
        // With duplicate entries for one skill, the first in the list wins.
        if (giftSkillInfo[i].skillType == giftSkillType) return i;
    }
    return -1;
}

const SkillKit::GiftSkillInfo* SkillKit::gift(GiftSkillType type) const {
    const int index = GetGiftSkill(type);
    return index < 0 ? nullptr : &giftSkillInfo[index];
}

Animator& SkillKit::animator() const {
    return object().get<Animator>();
}

// Both parameters are taken by value because the coroutine outlives the call, and a lambda passed
// as a temporary must still exist after the wait.
Routine SkillKit::Delay(float delayTime, std::function<void()> callback) {
    co_await wait(delayTime);
    callback();
}

void SkillKit::OnBigSkill() {
    object().child("大招").show();
}

void SkillKit::ChangeLayer(SceneObject& transform, int layer) {
    for (const Ref<SceneObject>& child : transform.children()) ChangeLayer(*child, layer);
    transform.setLayer(layer);
}

void SkillKit::OnPutingFireOff() {
    projectileActor->FireEnd();
}

// The power is set after the shot, so a change reaches the bullets one shot late.
void SkillKit::shoot() {
    projectileActor->FireStart();
    // With fitDefault 5 and a bonus of 10 the gun gets 15; without the super power the bonus is 0.
    projectileActor->fitPower = fitDefault + fitPowerTotal;
}

void SkillKit::fireGatling() {
    AudioManager::Instance().AudioPlayerEffect(SoundType::加特林, 2);
    projectileActor->bombType = fitLV;
    shoot();
}

// One cycle lasts about 1.05 seconds: three shots 0.1 apart, then a rest of 0.75.
Routine SkillKit::fireLaserTriple() {
    for (int i = 0; i < kLaserShots; ++i) {
        AudioManager::Instance().AudioPlayerEffect(SoundType::小激光, 3);
        shoot();
        co_await wait(kLaserShotInterval);
    }
    projectileActor->FireEnd();
    co_await wait(kLaserRest);
    // Laser ammunition starts at 17, so level 2 selects 19, which the next burst fires.
    projectileActor->bombType = fitLV + kFirstLaserAmmunition;
}

bool SkillKit::isArmoured(Ref<SceneObject> unit) {
    // A null unit and one without a tag both count as not armoured.
    const Ref<ArticalTag> tag = unit ? unit->find<ArticalTag>() : nullptr;
    if (!tag) return false;
    const EnemyType kind = tag->enemyType;
    return kind == EnemyType::装甲车 || kind == EnemyType::武装直升机 || kind == EnemyType::坦克;
}

void SkillKit::launchRocket(const SceneObject& model, const SceneObject& launchPoint, Ease rise,
                            std::function<Ref<SceneObject>()> target) {
    AudioManager::Instance().AudioPlayerEffect(SoundType::飞弹);
    // The rocket starts one unit below the launch point's parent and turns towards the launch
    // point before it rises.
    SceneObject& rocket = clone(model, launchPoint.parent()->position() - kUp);
    rocket.face(launchPoint.position());

    RocketMoce& flight = rocket.child(0).get<RocketMoce>();
    tween::move(rocket, launchPoint.position(), kRocketRiseTime)
        .ease(rise)
        .then(flight, [&rocket, &flight, target = std::move(target)] {
            // The body is added only after the rise, so physics does not act on the rocket while
            // the tween moves it.
            rocket.add<Body>().gravity = false;
            flight.flloow = target();
        });
}
