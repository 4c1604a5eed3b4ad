#pragma once

#include "game/ui/base_panel.h"

namespace GunsModeSpace {

/// The result of a won level, and the banner that opens the next.
class JieSuanPanel : public Component {
public:
    bool isLevelEnd = false;  ///< The result is showing.

    void JieSuanShow();
    /// Starts the next level, if one has ended.
    void BackPanel();
    /// Pays a bonus, and asks for an interstitial.
    void ShowChaPing();
    /// For the banner's animation: 0 hides the panel and 1 shows it.
    void JieSuanShowFalse(int eventNumber);
    void Hide();

    static void describe(Description<JieSuanPanel>& d);

private:
    void showResult(bool result);
};

/// The protected character has fallen: a video revives her, or it is back to the menu.
class DefcultPanel : public BasePanel {
public:
    void ReveiveBtn();
    void NextBtn();

    static void describe(Description<DefcultPanel>& d);

private:
    void revive();
};

}  // namespace GunsModeSpace
