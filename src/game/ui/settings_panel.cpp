/*
 * Connects the settings buttons to the flags in gameConfig. Showing the panel stops time and
 * hiding it sets the time scale to 1. A click flips its flag, and showSwitches then draws both
 * marks afresh from the configuration.
 */
#include "game/ui/settings_panel.h"

#include "engine/game.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/scene_loader.h"
#include "game/ui/widgets.h"

namespace BaseMonoManager::Panel {

void SettingPanel::describe(Description<SettingPanel>& d) {
    d.extends<BasePanel>();
    OPERATIONS(d, OnSettingSourceClick, OnSettingShakingClick, OnCloseClick, OnHomeBtnDown);
    // showSwitches indexes entries 0 and 1 unchecked.
    d.expects("the two switches", [](const SettingPanel& panel) { return panel.btnCtrls.count() >= 2; });
}

void SettingPanel::onEnable() {
    setTimeScale(0);
    showSwitches();
}

void SettingPanel::showSwitches() const {
    // Started without a sound device, the game has no sound to switch on.
    const bool soundless = service<GameOptions>().mute;
    btnCtrls[0].button->usable = !soundless;
    // The mark means that sound is on, the reverse of isMute. Without a sound device it is hidden,
    // but the saved choice stays as it was.
    buttonObject(0).child("Check").setShown(!soundless && !vars().gameConfig.isMute);
    buttonObject(1).child("Check").setShown(vars().gameConfig.isShaking);
}

void SettingPanel::OnSettingSourceClick() {
    bool& muted = vars().gameConfig.isMute;
    muted = !muted;
    // The argument runs opposite to the flag: 0 for muted, 1 for sounding.
    AudioManager::Instance().AudioMute(muted ? 0 : 1);
    showSwitches();
}

void SettingPanel::OnSettingShakingClick() {
    vars().gameConfig.isShaking = !vars().gameConfig.isShaking;
    showSwitches();
}

void SettingPanel::OnHomeBtnDown() {
    KorvaneLoadScene::Instance().LoadSync("ManueScene");
}

}  // namespace BaseMonoManager::Panel
