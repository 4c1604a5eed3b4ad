#pragma once

#include "game/ui/base_panel.h"

namespace BaseMonoManager::Panel {

/// The settings, and the way home. Time stands still while it shows. Button entries 0 and 1 are the two switches.
class SettingPanel : public BasePanel {
public:
    void OnSettingSourceClick();
    void OnSettingShakingClick();
    void OnCloseClick() { object().hide(); }
    void OnHomeBtnDown();

    static void describe(Description<SettingPanel>& d);

private:
    void onEnable() override;
    void onDisable() override { setTimeScale(1); }
    void showSwitches() const;
};

}  // namespace BaseMonoManager::Panel
