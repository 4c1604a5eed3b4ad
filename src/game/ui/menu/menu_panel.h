#pragma once

#include "game/ui/base_panel.h"

namespace BaseMonoManager::Panel {

/// What the panels of the menu scene share: the hero on show, and the way they ask for ads.
class MenuPanel : public BasePanel {
protected:
    static constexpr int kShowModelCount = 3;
    static constexpr int kGiftSkin = 1;  ///< The skin that the sign-in and the gift give away.

    /// One model at a time stands in front of the camera whose picture the panels show.
    static void showModel(int index);
    /// Gives the main menu its own hero back.
    void restoreMenuModel() const;
    static void unlockGiftSkin();

    static void requestInterstitial();
    /// Runs `reward` a moment after the video has been watched, if it is.
    void offerVideo(const std::string& label, std::function<void()> reward);
};

}  // namespace BaseMonoManager::Panel
