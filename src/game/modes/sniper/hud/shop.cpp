/*
 * Runs the shop between its opening and closing animations. Each refresh compares every price with
 * the coins and decides whether a button sells for coins, offers a video or is out of use; that
 * choice is stored, and the next tap acts on it. A purchase by coins is applied at once, one by
 * video when the callback comes, and both end in another refresh. Opening pauses the game and
 * leaving resumes it, after which the result panel may start the next level.
 */
#include "game/modes/sniper/hud/shop.h"

#include "engine/animation/animator.h"
#include "engine/content/scenes.h"
#include "game/core/audio_manager.h"
#include "game/modes/sniper/hud/end_panels.h"
#include "game/modes/sniper/level_controller.h"
#include "game/modes/sniper/protected_character.h"
#include "game/modes/sniper/skills/skill.h"
#include "game/services/ads_front.h"
#include "game/ui/widgets.h"

namespace GunsModeSpace {
namespace {

constexpr float kRefreshDelay = 0.1f;
constexpr float kVideoRest = 60;  ///< Seconds of game time, which stands still in the shop.

// A reference into the level controller, so that subtracting from it spends the player's coins.
int& coins() {
    return GunLvCtrl::Instance().coin;
}

void dress(Button& button, Asset<Sprite> look, std::string text, bool usable) {
    button.object().get<Image>().sprite = look;
    button.object().findBelow<Label>()->text = std::move(text);
    button.usable = usable;
}

}  // namespace

void ShopPanel::ShopItemConfig::describe(Description<ShopItemConfig>& d) {
    SETTINGS(d, level, levelPayMoney);
}

void ShopPanel::ShopConFig::describe(Description<ShopConFig>& d) {
    SETTINGS(d, needName, levelUp, showBtn, action, shopItemConfigs, tweenEffect, nowLevel, iconSprite);
    STATE(d, useAdsToBuy);
    // refreshItem and buy index the prices by nowLevel, which stays below kPurchases there.
    d.expects("a price for each purchase",
              [](const ShopConFig& item) { return item.shopItemConfigs.count() >= MainBodySkill::kPurchases; });
}

void ShopPanel::describe(Description<ShopPanel>& d) {
    d.extends<BasePanel>();
    SETTINGS(d, canBuy, cannotBuy, adsBuy, adshpBuy, janeCtr, shopConFig, coinShop, recoverHpPay);
    STATE(d, canUseADSLevelUp, recoverHpUseAudio);
    OPERATIONS(d, OnEnterPanel, OnBackPanelClick, OnExcitrPanelClick, BackHomeBtn, InitBuyShop, RecoveJaneHP,
               OnBaoLieDanLevelUP, OnDuoChongBaoTouLevelUP, OnYinYouDan, OnKunHuoDan, OnCD, OnChuanJiaDan, OnChuChan,
               OnDamage, OnMagazine);
    d.expects("the heal button as entry 1 of btnCtrls",
              [](const ShopPanel& shop) { return shop.btnCtrls.count() > kHealButton; });
}

void ShopPanel::InitPanelType() {
    BasePanel::InitPanelType();
    object().show();
}

void ShopPanel::onEnable() {
    callLater(kRefreshDelay, [this] { InitBuyShop(); });
    showHealth();
    object().get<Animator>().play("ShopAnim");
}

void ShopPanel::OnEnterPanel() {
    setTimeScale(0);
}

void ShopPanel::OnBackPanelClick() {
    setTimeScale(1);
    object().get<Animator>().play("ShopAnimExcit");
}

void ShopPanel::OnExcitrPanelClick() {
    object().hide();
    // The result panel ignores this unless a level has ended, so leaving the shop after a revival
    // just resumes play.
    object().parent()->child("MainPanel/JieSuan").get<JieSuanPanel>().BackPanel();
}

void ShopPanel::BackHomeBtn() {
    scenes().load("ManueScene");
}

void ShopPanel::InitBuyShop() {
    coinShop->text = std::to_string(coins());
    showHealth();
    // The answer is kept for RecoveJaneHP, so that a tap does what the button showed.
    recoverHpUseAudio = offer(*btnCtrls[kHealButton].button, recoverHpPay, adshpBuy);
    // All items are refreshed, as one purchase can put the others out of reach.
    for (int i = 0; i < shopConFig.count(); ++i) refreshItem(i);
}

void ShopPanel::showHealth() const {
    const float health = clamp01(janeCtr->healthShare());
    imageAt(object(), "HealState/HpFile").fill = health;
    labelAt(object(), "HealState/HpText").text = floatText(health * 100) + "%";
}

/// Returns whether the offer is for a video.
bool ShopPanel::offer(Button& button, int price, Asset<Sprite> videoLook) const {
    // With 500 coins a price of 500 is payable. With 499 the button offers a video if one may be
    // shown, and otherwise shows the price but cannot be used.
    const bool affordable = coins() >= price;
    if (!affordable && canUseADSLevelUp && Vexlo_ADS_GOOGLE::Instance().offersVideos()) {
        dress(button, videoLook, "", true);
        return true;
    }
    dress(button, affordable ? canBuy : cannotBuy, std::to_string(price), affordable);
    return false;
}

void ShopPanel::refreshItem(int index) {
    ShopConFig& item = shopConFig[index];
    // Sold out. Returning here also keeps the price lookup below within the list.
    if (item.nowLevel >= MainBodySkill::kPurchases) return dress(*item.levelUp, cannotBuy, "-", false);
    item.useAdsToBuy = offer(*item.levelUp, item.shopItemConfigs[item.nowLevel].levelPayMoney, adsBuy);
    SetValue(*item.levelUp, index);
}

void ShopPanel::SetValue(Button& button, int index) {
    // Each refresh comes through here; without the clearing, listeners would pile up and one tap
    // would buy several times.
    button.onClick.clear();
    button.onClick.listen(*this, [this, index] {
        buy(index);
        InitBuyShop();
    });
}

void ShopPanel::buy(int index) {
    ShopConFig& item = shopConFig[index];
    // The item is looked up again by its index when the video's callback comes. No coins are taken
    // on this path.
    if (item.useAdsToBuy) return buyWithVideo(item.needName, [this, index] { applyPurchase(shopConFig[index]); });
    // The price has to be read before applyPurchase moves nowLevel on to the next one.
    coins() -= item.shopItemConfigs[item.nowLevel].levelPayMoney;
    applyPurchase(item);
}

void ShopPanel::applyPurchase(ShopConFig& item) {
    const SceneObject& marks = item.levelUp->object().parent()->child("LevelField");
    // Marks are only ever shown, so a level of 2 shows the first two, of which one may be lit
    // already. The field needs at least as many children as the highest level.
    for (int i = 0; i < item.shopItemConfigs[item.nowLevel].level; ++i) marks.child(i).show();
    item.action();
    if (item.showBtn) item.showBtn->get<Button>().usable = true;
    // Raised after the marks, which still need the entry of the purchase being made.
    ++item.nowLevel;
    ButtonDownZindeling(item.levelUp->object(), item.tweenEffect);
    AudioManager::Instance().PlayBtnAudio(SoundType::BTN01);
}

void ShopPanel::RecoveJaneHP() {
    // Healing by video costs no coins, and its refresh comes with the delivery.
    if (recoverHpUseAudio) return buyWithVideo(" 恢复生命", [this] { janeCtr->healFully(); });
    janeCtr->healFully();
    coins() -= recoverHpPay;
    InitBuyShop();
}

void ShopPanel::buyWithVideo(const std::string& name, std::function<void()> goods) {
    const auto deliver = [this, goods = std::move(goods)] {
        goods();
        // Cleared before the refresh, so that the other video offers disappear along with this
        // one.
        canUseADSLevelUp = false;
        InitBuyShop();
    };
    Vexlo_ADS_GOOGLE::Instance().ADSVideoShow(1, {*this, deliver}, "杀手玩法 商店界面升级" + name);

    const auto offerVideosAgain = [self = Ref(this)] {
        self->canUseADSLevelUp = true;
        self->InitBuyShop();
    };
    // The rest counts from the request, not from the reward. The level controller keeps the timer,
    // since this panel is hidden during play, when the game time runs.
    GunLvCtrl::Instance().ActionInvokeDelay(offerVideosAgain, kVideoRest);
}

}  // namespace GunsModeSpace
