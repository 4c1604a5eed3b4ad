#pragma once

#include "game/modes/arena/arena_hud.h"

namespace ZiroruVirudSpace {

/// The arena's HUD, with two more skills that cost a charge each: the black hole and the sentry gun.
class MainPanel : public ArenaHud {
public:
    Ref<Button> blackHoleBtn;  ///< Pickups find these two as the children "BlockHole_Btn" and "TowerHelp".
    Ref<Button> towerBtn;

    void OnBlackHoleBtnDown();
    void OnTowerBtnDown();

    static void describe(Description<MainPanel>& d);

private:
    using Charges = int& (*)();

    void onFirstRun() override;
    void launchRockets() override;
    /// False, and nothing happens, without a charge.
    bool spendCharge(Charges charges, Button& button, float stepSeconds);
    Routine coolDown(Charges charges, Ref<Button> button, float stepSeconds);
};

/// Writes the count on a skill's button, which can be pressed if there is a charge.
void showCharges(SceneObject& button, int charges);

}  // namespace ZiroruVirudSpace
