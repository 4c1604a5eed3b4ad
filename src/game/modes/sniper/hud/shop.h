#pragma once

#include "game/ui/base_panel.h"

namespace engine {
class Label;
}

namespace GunsModeSpace {

class JaneCtr;

/// Sells skills, rifle upgrades and healing, for coins or, now and then, for a watched video.
class ShopPanel : public BasePanel {
public:
    /// One purchase of an item.
    struct ShopItemConfig {
        int level = 0;  ///< How many level marks show after it.
        int levelPayMoney = 0;
        static void describe(Description<ShopItemConfig>& d);
    };

    /// One item.
    struct ShopConFig {
        std::string needName;      ///< For the ad's label.
        Ref<Button> levelUp;       ///< Buys it. The level marks are the children of its sibling "LevelField".
        Ref<SceneObject> showBtn;  ///< A HUD button that buying makes usable, if any.
        Event<> action;            ///< The upgrade.
        List<ShopItemConfig> shopItemConfigs;
        TweenEffectTypeButton tweenEffect = TweenEffectTypeButton::NONE;
        int nowLevel = 0;          ///< Purchases so far.
        bool useAdsToBuy = false;  ///< The next one is by video.

        // Never read in play.
        Asset<Sprite> iconSprite;

        static void describe(Description<ShopConFig>& d);
    };

    // The buttons' looks.
    Asset<Sprite> canBuy;
    Asset<Sprite> cannotBuy;
    Asset<Sprite> adsBuy;
    Asset<Sprite> adshpBuy;  ///< Healing by video.

    Ref<JaneCtr> janeCtr;
    List<ShopConFig> shopConFig;
    Ref<Label> coinShop;
    int recoverHpPay = 1000;  ///< The price of healing.

    void InitPanelType() override;

    /// Pauses the game. The opening animation calls it, after the prices have been refreshed.
    void OnEnterPanel();
    /// Resumes the game and plays the closing animation,
    void OnBackPanelClick();
    /// which ends with this.
    void OnExcitrPanelClick();
    void BackHomeBtn();

    /// Refreshes every button.
    void InitBuyShop();
    /// Makes a button buy that item.
    void SetValue(Button& button, int index);
    void RecoveJaneHP();

    // The upgrades, for the items' actions.
    void OnBaoLieDanLevelUP();
    void OnDuoChongBaoTouLevelUP();
    void OnYinYouDan();
    void OnKunHuoDan();
    void OnCD();
    void OnChuanJiaDan();
    void OnChuChan();
    void OnDamage();
    void OnMagazine();

    static void describe(Description<ShopPanel>& d);

private:
    static constexpr int kHealButton = 1;  ///< In `btnCtrls`.

    void onEnable() override;
    void showHealth() const;
    bool offer(Button& button, int price, Asset<Sprite> videoLook) const;
    void refreshItem(int index);
    void buy(int index);
    void applyPurchase(ShopConFig& item);
    void buyWithVideo(const std::string& name, std::function<void()> goods);

    bool canUseADSLevelUp = true;    ///< A video is on offer for what the coins do not cover.
    bool recoverHpUseAudio = false;  ///< Healing is by video at present.
};

}  // namespace GunsModeSpace
