// The city HUD's buttons for the hero's weapons and for the mech.

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_rig.h"
#include "engine/canvas/button.h"
#include "engine/render/figure.h"
#include "game/camera/orbit_camera.h"
#include "game/combat/mech/mech.h"
#include "game/combat/skills/hero_skills.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/heroes/main_hero/mover.h"
#include "game/ui/cool_down.h"
#include "game/world/hud/city_hud.h"

namespace BaseMonoManager::Panel {
namespace {

enum SkillId { kEnergyBallId = 1, kSuperPowerId, kHealId, kBlackHoleId, kSuperLaserId };

constexpr int kCoolDownSteps = 50;
constexpr float kCoolDownStepSeconds = 0.01f;

// Relative to the hero.
constexpr Vec3 kMechSeat{0, -1.22f, 0};  ///< Under the main hero, whose origin is held 1.08 above its feet.
constexpr Vec3 kCameraPointRiding{-0.07f, 3.66f, 3.23f};
constexpr Vec3 kCameraPointOnFoot{-0.023f, 1.215f, 0.762f};
constexpr float kMechLeftAhead = 2;
constexpr float kMechOriginBelowFeet = 0.14f;

// The orbiting view has no shots of its own for the mech, so it stands back from it and looks over its shoulder.
constexpr float kOrbitDistanceRiding = 15;
constexpr float kOrbitHeightRiding = 6;

SceneObject& hero() {
    return *GameManager::Instance().player;
}

PlayerSkillCtrlBase& heroSkills() {
    return *hero().findBelow<PlayerSkillCtrlBase>();
}

void strikePose(SkillId skill) {
    if (const auto mover = hero().find<Player::PlayerMove>()) mover->playerAnim->setWhole("GiftSkill", skill);
}

void startSkill(int id) {
    switch (id) {
        case kEnergyBallId:
            AudioManager::Instance().AudioPlayerEffect(SoundType::元气弹);
            strikePose(kEnergyBallId);
            return heroSkills().OnGiftAirburstBomb();
        case kSuperPowerId:
            heroSkills().OnGiftSuperPower();
            return strikePose(kSuperPowerId);
        case kHealId:
            return heroSkills().OnGiftRecower();
        case kBlackHoleId:
            return heroSkills().InitDarkHole();
        case kSuperLaserId:
            return heroSkills().InitSuperLayzerSkill();
    }
}

Ref<IsCtrl> mechInReach() {
    const Ref<SceneObject> mech = GameManager::Instance().IS;
    return mech ? mech->find<IsCtrl>() : nullptr;
}

/// Where the mech goes under the hero, so that it stands where the hero stands. The other heroes' origins are at
/// their feet.
Vec3 mechSeat() {
    return hero().find<Player::PlayerMove>() ? kMechSeat : -kUp * kMechOriginBelowFeet;
}

/// A flyer that boards in the air lands, as by its own button, which also puts its flight controls away. They show
/// only in flight.
void land(const SceneObject& hud) {
    const Ref<SceneObject> landing = hud.findChild("FitBord/InFlight/Land");
    if (landing && landing->active()) landing->get<Button>().onClick();
}

/// The mech stays where it stands, and the hero, also one in the air or a step away, goes to its seat. Carried to
/// the hero, it could come down on a car or over a roof's edge.
void seatIn(const SceneObject& mech) {
    hero().setPosition(mech.position() - mechSeat());
}

}  // namespace

void MainPanel::frameRide(Ref<SceneObject> mech) {
    if (const Ref<SceneObject> rig = findNamed("LensrigGroup")) {
        rig->get<CameraRig>().animator = mech ? mech->find<Animator>() : nullptr;
        findNamed("Camerarole")->setLocalPosition(mech ? kCameraPointRiding : kCameraPointOnFoot);
        return;
    }
    const Ref<CameraFollow> orbit = mainCamera()->object().find<CameraFollow>();
    if (!orbit) return;
    if (mech) {
        orbit->standBack(kOrbitDistanceRiding, kOrbitHeightRiding);
    } else {
        orbit->standBackNoMore();
    }
}

void MainPanel::OnFitSwichBtnDown() {
    const bool toLaser = puTongFitType == NormalSkillType::加特林;
    puTongFitType = toLaser ? NormalSkillType::激光 : NormalSkillType::加特林;
    markSwitch(kNormalAttackSwitch, toLaser);
    heroSkills().normalSkillType = puTongFitType;
}

void MainPanel::OnSuperFitSwichBtnDown() {
    const bool toDrones = superFitType == SpecialSkillType::火箭弹;
    superFitType = toDrones ? SpecialSkillType::机器人 : SpecialSkillType::火箭弹;
    markSwitch(kSpecialAttackSwitch, toDrones);
    heroSkills().specialSkillType = superFitType;
}

void MainPanel::markSwitch(ButtonIndex index, bool right) const {
    buttonObject(index).child("LeftIconChoose").setShown(!right);
    buttonObject(index).child("RightIconChoose").setShown(right);
}

void MainPanel::OnSkillBtnDown(int id) {
    startSkill(id);
    start(coolDown(btnCtrls[kFirstSkill + id - kEnergyBallId].button, kCoolDownSteps, kCoolDownStepSeconds));
}

void MainPanel::OnUPISBtnDown() {
    const Ref<SceneObject> mech = GameManager::Instance().IS;
    if (!mech) return;
    buttonObject(kBoardMech).hide();
    hero().findBelow<Figure>()->setEnabled(false);
    land(object());
    GameManager::Instance().isdrive = true;
    seatIn(*mech);
    mech->setParent(hero());
    mech->setLocalPosition(mechSeat());
    mech->setLocalRotation(kNoRotation);
    frameRide(mech);
    showControlsFor(true);
}

void MainPanel::OnDownISBtnDown() {
    const Ref<SceneObject> mech = GameManager::Instance().IS;
    if (!mech) return;
    mech->setParent({});
    mech->moveBy(hero().forward() * kMechLeftAhead);
    GameManager::Instance().isdrive = false;
    hero().findBelow<Figure>()->setEnabled(true);
    frameRide({});
    showControlsFor(false);
}

void MainPanel::showControlsFor(bool riding) const {
    buttonObject(kLeaveMech).setShown(riding);
    object().child("IsFit").setShown(riding);
    buttonObject(kSuperPower).setShown(!riding);
    object().child("FitBord").setShown(!riding);
    if (const Ref<SceneObject> flight = object().findChild("FlyBord")) flight->setShown(!riding);  // The main hero's.
}

void MainPanel::OnRocketIsBtnDown() {
    if (const Ref<IsCtrl> mech = mechInReach()) mech->OnFeiDanBtnClick();
}

void MainPanel::IsFitStart() {
    if (const Ref<IsCtrl> mech = mechInReach()) mech->ShootStart();
}

void MainPanel::IsFitStartEnd() {
    if (const Ref<IsCtrl> mech = mechInReach()) mech->ShootEnd();
}

}  // namespace BaseMonoManager::Panel
