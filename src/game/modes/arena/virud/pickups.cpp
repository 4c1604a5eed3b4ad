/*
 * Waits until the player is near a pickup, announces it and applies its effect. The base class
 * polls the distance and then calls `GetPropIns`, which equips a weapon directly, while props go
 * on to their own `takeEffect`. The effects reach into the player, the level controller or the
 * HUD, and every pickup ends by removing its object, at once or after a delay.
 */
#include "game/modes/arena/virud/pickups.h"

#include "game/modes/arena/tips.h"
#include "game/modes/arena/virud/hud.h"
#include "game/modes/arena/virud/level_controller.h"
#include "game/modes/arena/virud/player.h"

namespace ZiroruVirudSpace {
namespace {

constexpr float kPollSeconds = 0.5f;
constexpr float kReach = 3;
constexpr float kPutAwaySeconds = 6;
constexpr float kHealEffectSeconds = 5;

ZiroruVirudPlayerCtrl& player() {
    return ZiroruVirudPlayerCtrl::current();
}

// Raises the count and redraws the button in one step, so that the two agree. There must be an
// object named "MainPanel" with a child of the given name.
void addCharge(int& charges, std::string_view buttonName) {
    SceneObject& button = findNamed("MainPanel")->child(buttonName);
    button.show();
    showCharges(button, ++charges);
}

}  // namespace

void GetBase::describe(Description<GetBase>& d) {
    SETTINGS(d, ShowUI, movingType, takenEffect);
}

Routine GetBase::StartGet() {
    // The wait comes before the first look, so even a pickup dropped at the player's feet lies
    // there for half a second. Once the distance is below 3 the loop ends for good.
    do {
        co_await wait(kPollSeconds);
    } while (object().distanceTo(*GameManager::Instance().player) >= kReach);
    InitGetPanel();
}

void GetBase::InitGetPanel() {
    announceTip(ShowUI);
    // This comes before `GetPropIns`, which may remove the object whose position is needed here.
    if (takenEffect) clone(*takenEffect, object().position());
    GetPropIns();
}

void WeaponBase::describe(Description<WeaponBase>& d) {
    d.extends<GetBase>();
    SETTINGS(d, weaponsType);
}

void WeaponBase::onFirstRun() {
    // The base starts the wait for the player; without this call a weapon would turn but not be
    // taken by walking up to it.
    GetBase::onFirstRun();
    startIdleMotion(object(), movingType);
}

void WeaponBase::GetPropIns() {
    // If the weapon cannot be equipped, that is only logged, and the pickup is used up all the
    // same.
    if (!player().equip(weaponsType)) logDebug("{}", nameOf(weaponsType));
    object().remove();
}

void PropBase::describe(Description<PropBase>& d) {
    d.extends<GetBase>();
    SETTINGS(d, propType);
}

void PropBase::GetPropIns() {
    logDebug("{}", nameOf(propType));
    takeEffect();
}

void PropBase::putAway() {
    // The polling has ended by now, so the hidden object is not taken a second time before it
    // goes.
    object().hide();
    object().removeAfter(kPutAwaySeconds);
}

void PropBase::fireBarrage(std::string_view childOfPlayer) {
    SceneObject& barrage = player().object().child(childOfPlayer);
    // A barrage may still be showing from an earlier pickup, so it is hidden first to make the
    // show a real change.
    barrage.hide();
    barrage.show();
    putAway();
}

void PropBlood::OnRecoverPlayerHpClick() {
    player().RecoverHP();
    // The effect's template is the first entry of the player's skill list, which must not be
    // empty.
    clone(*player().atkSkillCtrls[0].go, player().object().position()).removeAfter(kHealEffectSeconds);
    putAway();
}

void PropBullectTime::OnBulletTime() {
    ZiroruVirudLvCtrl::Instance().BullectTime();
    object().remove();
}

void PropShelder::OnRecoverPlayerHpClick() {
    player().StartShelder();
    putAway();
}

void PropSpeed::OnSpeedPlayerSpeedClick() {
    player().SpeedUp();
    object().remove();
}

void SuperWeapons::OnRecoverPlayerHpClick() {
    ZiroruVirudLvCtrl& arena = ZiroruVirudLvCtrl::Instance();
    // Any other `propType` adds no charge, though the pickup is still removed.
    if (propType == PropType::黑洞) addCharge(arena.heiDongHave, "BlockHole_Btn");
    if (propType == PropType::哨炮) addCharge(arena.shaoPaoHave, "TowerHelp");
    object().remove();
}

void PropGunsBlazing_1::OnBulletTime() {
    logDebug("弹幕1");
    object().remove();
}

void PropGunsBlazing_2::OnBulletTime() {
    logDebug("弹幕2");
    object().remove();
}

}  // namespace ZiroruVirudSpace
