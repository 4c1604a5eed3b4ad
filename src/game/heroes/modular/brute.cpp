/*
 * Splits fighting, grabbing and throwing in two: a button only sets animator parameters, and an
 * event of the clip then strikes, picks up or lets go. OnFitClick opens a timed window for blows,
 * while OnFit finds the victim and deals the damage. OnPick and Throw move a prop through the two
 * references in HoldGameObject and switch fitType, which in turn chooses the blow, the reach and
 * the stance. The animator adapter is fetched in onFirstRun, so nothing that sets a parameter may
 * run before it.
 */
#include "game/heroes/modular/brute.h"

#include "engine/camera/camera.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/combat/damage.h"
#include "game/combat/skills/hero_skills.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/target_tag.h"
#include "game/heroes/modular/animator_adapters.h"
#include "game/heroes/modular/grab_reach.h"
#include "game/heroes/riding.h"
#include "game/heroes/stick_mover.h"
#include "game/util/facing.h"

namespace Modularity {
namespace {

struct Reach {
    float enemy;
    float car;
};
constexpr Reach kBareReach{3, 4};
constexpr Reach kArmedReach{6, 8};
constexpr float kTurnSeconds = 0.2f;

constexpr int kComboSteps = 5;
constexpr float kComboStepSeconds = 0.2f;
// Sent as "FitIndex" for every click, whatever fitIndex has counted; stopAskingForBlows() sends 0
// to withdraw it.
constexpr int kComboFitIndex = 3;

// The animator's "IdleType".
constexpr float kOnGuard = 0;
constexpr float kCarrying = 1;
constexpr float kAtEase = 2;
constexpr float kGuardDistance = 2;

constexpr float kThrowClearance = 0.2f;  ///< Seconds for which a thrown object passes through things.
constexpr float kThrownLife = 1.2f;      ///< Seconds that it lasts after that.
constexpr float kThrowLift = 500;
constexpr float kThrowForce = 1500;

/// The animator's "FitType".
int blowNumber(HulkEventCtrl::FitType type) {
    using enum HulkEventCtrl::FitType;
    // Never 0, because stopAskingForBlows() uses 0 for "no blow wanted".
    return type == 出拳 ? 1 : type == 持有道具 ? 2 : 3;
}

// Shrinks `reach` to the best distance so far, so one pass finds the nearest: with a reach of 6
// and entries at 5, 3 and 4, it takes 5, then 3, and skips 4. An entry exactly at the reach is
// left out, the first of two equally near ones wins, and null means that nobody qualified.
Ref<SceneObject> nearestWithin(const ObjectList& registry, const SceneObject& hero, float reach) {
    Ref<SceneObject> nearest;
    for (const Ref<SceneObject> entry : registry) {
        if (!entry || entry->distanceTo(hero) >= reach) continue;
        // The dead stay registered while they lie there, and would take the blows meant for the living.
        const Ref<ArticalTag> tag = entry->find<ArticalTag>();
        // An entry without a tag counts as living.
        if (tag && tag->helth < 1) continue;
        nearest = entry;
        reach = entry->distanceTo(hero);
    }
    return nearest;
}

}  // namespace

void HulkEventCtrl::describe(Description<HulkEventCtrl>& d) {
    SETTINGS(d, fitType, attackIdamage, holdGameObject, catchTargetPos, catchTargetTime);
    SETTINGS(d, mainUITrans, cameraDriveTrans, be_System, fireFX, lightFX, mainCamera);
    STATE(d, isNextFit, isFit, enemy, car, fitIndex);
    OPERATIONS(d, OnFitClick, OnCatchBtnClick, OnThrowBtnClick, OnWuDiBtnClick, OnLayZerClick, OnFitGroundClick,
               OnDarkHoleClick, OnDriveBtnClick, OnDriveExcitBtnClick);
    OPERATIONS(d, OnFit, OnPick, Throw, FitEnd, ExcitFit);
}

void HulkEventCtrl::onFirstRun() {
    hulkAnimCtrl = object().get<HulkAnimCtrl>();
    logDebug("更换皮肤");
}

void HulkEventCtrl::onFrame() {
    IdleChange();
    stowLoad();
}

void HulkEventCtrl::stowLoad() const {
    // Set afresh each frame, so the load reappears without any event once the ride is over.
    if (const Ref<SceneObject> load = holdGameObject->HasGrabable) load->setShown(!ridesMech());
}

void HulkEventCtrl::IdleChange(float IdleType) {
    hulkAnimCtrl->SetAnim("IdleType", IdleType);
}

bool HulkEventCtrl::isAboard() const {
    return object().get<StickMover>().seated || ridesMech();
}

void HulkEventCtrl::IdleChange() {
    // `enemy` is the one struck last, so an enemy that has not been hit yet does not put the brute
    // on guard, however close it stands.
    const bool isPressed = enemy && enemy->distanceTo(object()) < kGuardDistance;
    // Being armed outranks being pressed: with an enemy at 1 unit, an armed brute still takes the
    // carrying stance.
    IdleChange(isArmed() ? kCarrying : isPressed ? kOnGuard : kAtEase);
}

// Blows

void HulkEventCtrl::OnFitClick() {
    if (ridesMech()) return;
    hulkAnimCtrl->SetAnim("FitType", blowNumber(fitType));
    if (isArmed()) makeHeldObjectHarmful(true);
    // Restarts the count of a window that is already open. NextFit() then ends at once, so quick
    // clicks prolong one window instead of stacking several.
    isFit = 0;
    ++fitIndex;
    hulkAnimCtrl->SetAnim("FitIndex", kComboFitIndex);
    start(NextFit());
}

// Five steps of 0.2 s keep the window open for about 1 s. A click resets isFit in the middle of a
// step, which still runs to its end, so the window closes about 1 to 1.2 s after the last click.
Routine HulkEventCtrl::NextFit() {
    if (std::exchange(isNextFit, true)) co_return;
    while (isFit < kComboSteps) {
        ++isFit;
        co_await wait(kComboStepSeconds);
    }
    isFit = 0;
    isNextFit = false;
    stopAskingForBlows();
    hulkAnimCtrl->SetAnim("Speed", 0);
    hulkAnimCtrl->SetAnim("BeAttack", false);
}

// isNextFit stays set here, so the count in NextFit() runs on and remains the one place that
// closes the window. If it has closed already, the parameters are back at 0.
void HulkEventCtrl::FitEnd(int) {
    makeHeldObjectHarmful(false);
    if (isNextFit) stopAskingForBlows();
}

void HulkEventCtrl::stopAskingForBlows() {
    hulkAnimCtrl->SetAnim("FitType", 0);
    hulkAnimCtrl->SetAnim("FitIndex", 0);
}

void HulkEventCtrl::makeHeldObjectHarmful(bool harmful) const {
    if (const Ref<SceneObject> held = holdGameObject->HasGrabable) held->get<ArticalTag>().isFit = harmful;
}

void HulkEventCtrl::OnFit() {
    // A blow still under way when the brute got into a car or the mech would strike from inside.
    if (isAboard()) return;
    AttackEnemy();
    logDebug("玩家发动一次攻击");
}

// An enemy in reach wins over a nearer car: armed, with an enemy at 5 units and a car at 1, the
// enemy is struck. Without a victim, `enemy` keeps its old value, which IdleChange() goes on
// reading.
void HulkEventCtrl::AttackEnemy() {
    const float reach = (isArmed() ? kArmedReach : kBareReach).enemy;
    const Ref<SceneObject> victim = nearestWithin(GameManager::Instance().enemyList, object(), reach);
    if (!victim) return AttackCar();
    enemy = victim;
    strike(*enemy);
}

void HulkEventCtrl::AttackCar() {
    const float reach = (isArmed() ? kArmedReach : kBareReach).car;
    const Ref<SceneObject> victim = nearestWithin(GameManager::Instance().carList, object(), reach);
    if (!victim) return;
    car = victim;
    strike(*car);
}

void HulkEventCtrl::strike(SceneObject& victim) {
    AudioManager::Instance().AudioPlayerEffect(SoundType::攻击);
    Tools::PosSwich::RotationAt(object(), victim, kTurnSeconds);
    // The damage falls at once and does not wait for the turn of 0.2 s.
    hurt(victim, attackIdamage);
}

// Grabbing and throwing

void HulkEventCtrl::OnCatchBtnClick() {
    if (!ridesMech()) hulkAnimCtrl->SetAnim("Pick");
}

void HulkEventCtrl::OnThrowBtnClick() {
    if (!ridesMech()) hulkAnimCtrl->SetAnim("PickDown");
}

void HulkEventCtrl::OnPick() {
    if (isAboard()) return;
    fitType = FitType::持有道具;
    HoldGameObject& hands = *holdGameObject;
    // A second object would leave the first stuck to the hand, with no way to throw it.
    if (!hands.BeGrabable || hands.HasGrabable) return;
    // Moves the reference from reach to hand in one step, so the prop is never in both fields.
    hands.HasGrabable = std::exchange(hands.BeGrabable, nullptr);

    SceneObject& prop = *hands.HasGrabable;
    ArticalTag& tag = prop.get<ArticalTag>();
    // Keeps the grab trigger from offering the prop again while it is carried.
    tag.isGrabable = false;
    // A turret that a blast has thrown off has no tank left.
    if (tag.articalType == ArticlesType::坦克炮口 && prop.parent()) prop.parent()->send("BeAttackTerminates");
    // Has to follow the message to the tank, since it replaces the prop's parent with the hand.
    putInHand(prop);
}

void HulkEventCtrl::putInHand(SceneObject& prop) {
    // Until it is thrown it must neither drop nor shove its bearer, and it hurts by entering things.
    prop.get<Body>().kinematic = true;
    // Only the solid parts are remembered, so a part that was a trigger from the start is still
    // one after the throw.
    solidParts_ = prop.findAllBelow<Collider>();
    std::erase_if(solidParts_, [](Ref<Collider> part) { return part->isTrigger(); });
    for (const Ref<Collider> part : solidParts_) part->setTrigger(true);

    const Ref<ArticalTag> tag = prop.get<ArticalTag>();
    prop.setParent(catchTargetPos);
    // Needs the new parent first, because the offset is measured from the hand.
    prop.setLocalPosition(tag->catchPosOff);
    tween::timer(prop, catchTargetTime).then(*tag, [tag] { tag->InitPos(); });
}

void HulkEventCtrl::Throw() {
    if (isAboard()) return;
    fitType = FitType::出拳;
    logDebug("扔掉物体");
    // Empties the hand before anything else. With nothing held, a throw only switches fitType back
    // to punching.
    const Ref<SceneObject> prop = std::exchange(holdGameObject->HasGrabable, nullptr);
    if (!prop) return;

    prop->setParent(nullptr);
    // Harmful for the whole flight: the prop has left HasGrabable, so a late FitEnd() can no
    // longer switch it off.
    prop->get<ArticalTag>().isFit = true;
    // The tween doubles as a timer. The parts are copied into the callback because another grab
    // within the 0.2 s would overwrite solidParts_. In all, the prop lasts 0.2 + 1.2 = 1.4 s from
    // the throw.
    tween::scale(prop, 1.0f, kThrowClearance).then(*this, [prop, parts = solidParts_] {
        for (const Ref<Collider> part : parts) part->setTrigger(false);
        prop->removeAfter(kThrownLife);
    });

    prop->setPosition(object().position() + object().forward() + kUp);
    Body& body = prop->get<Body>();
    // A kinematic body ignores forces, so this must come before the push. Clearing the velocity
    // makes each throw start alike: 1500 forward against 500 up, about 18 degrees above level
    // ground.
    body.kinematic = false;
    body.frozen = Frozen::nothing;
    body.velocity = body.spin = Vec3(0);
    body.push(kUp * kThrowLift + object().forward() * kThrowForce);
}

// Gift skills

void HulkEventCtrl::OnWuDiBtnClick() {
    // The gift buttons touch neither fitType nor the blow window, so a skill leaves a running
    // combo as it is.
    object().get<PlayerSkillCtrlBase>().OnWuDiBtnClick();
}

void HulkEventCtrl::OnLayZerClick() {
    object().get<PlayerSkillCtrlBase>().OnLayZerClick();
}

void HulkEventCtrl::OnFitGroundClick() {
    object().get<PlayerSkillCtrlBase>().OnFitGroundClick();
}

void HulkEventCtrl::OnDarkHoleClick() {
    object().get<PlayerSkillCtrlBase>().InitDarkHole();
}

}  // namespace Modularity
