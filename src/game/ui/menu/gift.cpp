/*
 * Offers a skin for a video, and holds the close button back for a while each time the panel is
 * enabled. Getting the skin ends in OnCloseClick too. That puts the menu's model back before it
 * hides the panel.
 */
#include "game/ui/menu/gift.h"

#include "engine/tween/tween.h"

namespace BaseMonoManager::Panel {

void GiftPanel::describe(Description<GiftPanel>& d) {
    d.extends<BasePanel>();
    SETTINGS(d, showCloseBtnTime);
    OPERATIONS(d, OnGetClick, OnCloseClick);
    d.expects("a close button", [](const GiftPanel& panel) { return !panel.btnCtrls.empty(); });
}

void GiftPanel::onEnable() {
    buttonObject(0).hide();
    callLater(showCloseBtnTime, [this] { ShowCloseBtn(); });
}

void GiftPanel::ShowCloseBtn() {
    SceneObject& close = buttonObject(0);
    // Shrunk to nothing before it is shown, so that it grows in and does not flash up at full
    // size.
    close.setLocalScale(Vec3(0));
    close.show();
    tween::scale(close, 1, 0.25f);
}

void GiftPanel::OnGetClick() {
    offerVideo("获得签到皮肤", [this] { GetNewSkin(); });
}

void GiftPanel::GetNewSkin() {
    unlockGiftSkin();
    OnCloseClick();
}

void GiftPanel::OnCloseClick() {
    restoreMenuModel();
    object().hide();
}

}  // namespace BaseMonoManager::Panel
