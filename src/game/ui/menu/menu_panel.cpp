/*
 * Does the chores that the menu panels share: it switches the model on show, unlocks the gift skin
 * in the player's configuration and hands ad requests to the ad service. Model 0 is the main
 * menu's own, which restoreMenuModel brings back together with its picture.
 */
#include "game/ui/menu/menu_panel.h"

#include "game/core/game_manager.h"
#include "game/services/ads_front.h"

namespace BaseMonoManager::Panel {

void MenuPanel::showModel(int index) {
    const SceneObject& holder = *findNamed("CameraRoleTrans");
    // An index outside 0 to 2 matches no child, so it hides all three models.
    for (int i = 0; i < kShowModelCount; ++i) holder.child(i).setShown(i == index);
}

void MenuPanel::restoreMenuModel() const {
    showModel(0);
    object().parent()->child("MainPanel/PlayerShow_RawImg").show();
}

void MenuPanel::unlockGiftSkin() {
    vars().playerConfig.skinInfos[kGiftSkin].isLock = false;
}

void MenuPanel::requestInterstitial() {
    Vexlo_ADS_GOOGLE::Instance().ADSInterstitialShow("无");
}

void MenuPanel::offerVideo(const std::string& label, std::function<void()> reward) {
    constexpr float kRewardDelay = 0.1f;
    // The callback only schedules the reward, which then runs 0.1 seconds later.
    Vexlo_ADS_GOOGLE::Instance().ADSVideoShow(1, {*this, [this, reward] { callLater(kRewardDelay, reward); }}, label);
}

}  // namespace BaseMonoManager::Panel
