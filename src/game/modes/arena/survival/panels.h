#pragma once

#include "engine/tween/handle.h"
#include "game/modes/arena/arena_hud.h"

namespace SurvivalSpace {

/// The survival arena's HUD.
class MainPanel : public ArenaHud {
public:
    static void describe(Description<MainPanel>& d);

private:
    void launchRockets() override;
};

/// The pop-up that presents the rockets. It stops the game a moment after it is shown.
class RockGetPanel : public BasePanel {
public:
    Vec2 scale{1};  ///< Its own, from its first run.

    void OnGetBtnDown();

    static void describe(Description<RockGetPanel>& d);

private:
    void onEnable() override;
    void onFirstRun() override;
    void PauseGame();

    Tween growing_;
};

/// The panel that ends a run. Both of its buttons lead to the menu. Time stands still while it shows.
class PlayEndPanl : public BasePanel {
public:
    void OnHomeBtnDown();
    void OnPlayBtnDown() { OnHomeBtnDown(); }

    static void describe(Description<PlayEndPanl>& d);

private:
    void onEnable() override { setTimeScale(0); }
    void onDisable() override { setTimeScale(1); }
};

}  // namespace SurvivalSpace
