#pragma once

#include "game/core/manager_vars.h"
#include "game/ui/base_panel.h"

namespace engine {
class ScrollBar;
}

namespace ZiroruVirudSpace {

/// The end of a level: it hands over the level's weapon, presents it in "UNLOCK" the first time, and lists all weapons.
class RewardPanel : public BasePanel {
public:
    int weaponCount = 0;  ///< The list is padded with locked entries up to this many.
    int showUI = -1;      ///< The entry of the weapon just unlocked, if any.

    /// Runs through the list, and then points out the new weapon.
    void ShowScoreRoll();
    void OnNextLevelClick();
    void OnHomeBtnClick();

    static void describe(Description<RewardPanel>& d);

private:
    void onEnable() override;
    void onDisable() override;
    void handOverWeapon();
    void presentWeapon();
    void InitPanel();
    /// Without a weapon, it is a locked one.
    void addEntry(const ManagerVars::WeaponsPackage* weapon);
    Routine roll();
    SceneObject& list() const;
    ScrollBar& scrollBar() const;

    bool isStart = true;  ///< It is shown only so that it can register.
    float num = 0;        ///< How far the list has rolled.
};

}  // namespace ZiroruVirudSpace
