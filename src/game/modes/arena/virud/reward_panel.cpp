/*
 * Hands over the level's weapon when the panel opens, and fills and rolls the list of weapons. The
 * weapon is unlocked first, so that the list built after it already shows it as open. A weapon
 * that was locked is presented in "UNLOCK", while one already owned goes straight to the roll.
 * showUI carries the new weapon's place from the handover to the end of the roll, and closing the
 * panel clears it along with the entries.
 */
#include "game/modes/arena/virud/reward_panel.h"

#include "engine/animation/animator.h"
#include "engine/canvas/scroll_view.h"
#include "engine/content/scenes.h"
#include "game/modes/arena/virud/level_controller.h"
#include "game/modes/arena/virud/player.h"
#include "game/ui/widgets.h"

namespace ZiroruVirudSpace {
namespace {

constexpr int kRollSteps = 50;
constexpr float kRollStepSeconds = 0.005f;

}  // namespace

void RewardPanel::describe(Description<RewardPanel>& d) {
    d.extends<BasePanel>();
    SETTINGS(d, weaponCount);
    STATE(d, showUI);
    OPERATIONS(d, ShowScoreRoll, OnNextLevelClick, OnHomeBtnClick);
}

SceneObject& RewardPanel::list() const {
    return object().child("Scroll View/Viewport/Content");
}

ScrollBar& RewardPanel::scrollBar() const {
    return object().child("Scroll View/Scrollbar Vertical").get<ScrollBar>();
}

void RewardPanel::onEnable() {
    // The first enabling only clears the flag; each later one hands over a weapon and builds the
    // list.
    if (std::exchange(isStart, false)) return;
    handOverWeapon();
    InitPanel();
}

void RewardPanel::onDisable() {
    showUI = -1;
    // InitPanel() appends, so entries left here would shift the places that showUI counts on.
    for (const Ref<SceneObject>& entry : list().children()) entry->remove();
}

void RewardPanel::handOverWeapon() {
    // The player may have left the last unlock without dismissing it.
    object().child("UNLOCK").hide();
    const WeaponsType reward = ZiroruVirudLvCtrl::Instance().level().rewardWeapon();
    ManagerVars::WeaponsPackage* package = ZiroruVirudPlayerCtrl::current().equip(reward);
    if (!package) return;
    // The exchange unlocks the package and tells whether it was locked until now.
    if (!std::exchange(package->weaponsLock, false)) return ShowScoreRoll();
    // The place in the config's list, counted from 0: the third package gives 2.
    showUI = static_cast<int>(package - vars().playerConfig.weaponsPackage.data());
    presentWeapon();
}

void RewardPanel::presentWeapon() {
    SceneObject& view = object().child("UNLOCK");
    view.show();
    Image& picture = imageAt(view, "Image");
    // equip() has just put this weapon's picture and name into the config.
    picture.sprite = vars().playerConfig.weaponsUIShow;
    picture.useNativeSize();
    labelAt(view, "shotgun").text = vars().playerConfig.weaponsUIShowText;
    scrollBar().setValue(0.01f);
}

void RewardPanel::InitPanel() {
    num = 0;
    // Locked weapons get an entry too, which keeps an entry's place equal to its package's place.
    for (const auto& weapon : vars().playerConfig.weaponsPackage) addEntry(weapon.weaponsLock ? nullptr : &weapon);
    while (list().childCount() < weaponCount) addEntry(nullptr);
}

void RewardPanel::addEntry(const ManagerVars::WeaponsPackage* weapon) {
    SceneObject& entry = clone(*vars().res.ziroruVirudScene_RewardItem, list());
    entry.child("Icon").setShown(weapon);
    entry.child("unlock").setShown(!weapon);
    labelAt(entry, "Name").text = weapon ? weapon->name_us : "";
    if (weapon) imageAt(entry, "Icon").sprite = weapon->weaponsUI;
}

void RewardPanel::ShowScoreRoll() {
    scrollBar().setValue(0);
    start(roll());
}

Routine RewardPanel::roll() {
    for (int step = 0; step < kRollSteps; ++step) {
        // Fifty steps of 0.02 take the bar from 0 to 1, with waits of 0.25 seconds in all.
        num += 1.0f / kRollSteps;
        scrollBar().setValue(num);
        co_await wait(kRollStepSeconds);
    }
    if (showUI != -1) list().child(showUI).get<Animator>().setEnabled(true);
}

void RewardPanel::OnNextLevelClick() {
    ZiroruVirudLvCtrl::Instance().InitLevel();
    GetPanel(PanelType::MESSION_PANEL, false);
}

void RewardPanel::OnHomeBtnClick() {
    scenes().load("ManueScene");
}

}  // namespace ZiroruVirudSpace
