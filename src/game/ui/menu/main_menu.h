#pragma once

#include "game/ui/menu/menu_panel.h"

namespace engine {
class Label;
}

namespace BaseMonoManager::Panel {

/// The main menu: the coin balance, a button for each mode, and the way to the other menu panels.
class ManuePanel : public MenuPanel {
public:
    Ref<Label> coin;

    void OnGtaGameClick();
    void OnMissionGameClick();
    void OnSiegeGameClick();
    void OnSurvivalGameClick();
    void OnNewGameClick();
    void OnGUNGameClick();
    void OnAchiveClick();
    void OnSettingClick();
    void OnSignClick();

    static void describe(Description<ManuePanel>& d);

private:
    void onFirstRun() override;
    void onFrame() override;
    void open(PanelType panel);
    void chooseMode(GameType mode, PanelType next = PanelType::CHOSEROLE_PANEL);
};

}  // namespace BaseMonoManager::Panel
