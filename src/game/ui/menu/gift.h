#pragma once

#include "game/ui/menu/menu_panel.h"

namespace BaseMonoManager::Panel {

/// Offers a skin for a video. Button entry 0 closes it.
class GiftPanel : public MenuPanel {
public:
    float showCloseBtnTime = 1;  ///< Seconds until the close button appears.

    void OnGetClick();
    void OnCloseClick();
    void ShowCloseBtn();
    void GetNewSkin();

    static void describe(Description<GiftPanel>& d);

private:
    void onEnable() override;
};

}  // namespace BaseMonoManager::Panel
