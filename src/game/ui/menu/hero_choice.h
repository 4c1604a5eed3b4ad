#pragma once

#include "game/ui/menu/menu_panel.h"

namespace BaseMonoManager::Panel {

/// The last panel before play: pick a skin, buy it or borrow it for a video, and start.
class ChooseRolePanel : public MenuPanel {
public:
    void OnChooseRoleClick(int id);
    /// Starts the game, unless the player has the plain skin on and is first offered a stronger one.
    void OnPlayClick();
    void OnBuyClick();
    void OnFreeClick();
    void OnBackClick();

    // The answers to the offer.
    void OnYesClick();
    void OnNoClick();
    void OnCloseClick();

    void EnterGame();

    static void describe(Description<ChooseRolePanel>& d);

private:
    void onEnable() override { OnChooseRoleClick(0); }
    void showOffer(bool shown) const;
    void enterAfterVideo(std::string_view label);
    void enterWith(int skin);

    int chooseRole = 0;
};

}  // namespace BaseMonoManager::Panel
