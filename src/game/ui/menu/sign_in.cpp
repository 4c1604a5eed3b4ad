/*
 * Lays out the sign-in days and lets today's reward be claimed once, either plainly or multiplied
 * after a video. The saved signConfig holds the date, whether it has been claimed, and how far the
 * player has come in the row. onFirstRun brings the date up to date, then addSlot builds each day
 * and remembers the claimable one in signItemTodayGo. Both claim buttons end in GetReward, which
 * empties that reference, so whichever claim arrives first is the one that pays.
 */
#include "game/ui/menu/sign_in.h"

#include "engine/platform/date.h"
#include "game/core/game_manager.h"
#include "game/ui/widgets.h"

namespace BaseMonoManager::Panel {

/// The counter stops here, so the seventh day's reward is offered from then on.
constexpr int kLastDay = 6;

void SignPanel::SignItem::describe(Description<SignItem>& d) {
    SETTINGS(d, signItemRewardType, signDayShow, rewardContShow, rewardContShowInfo, sprite, bornPos, beSignSprite,
             noSignSprite, isSignSprite, beSignColor, noSignColor, isSignColor, beRewardColor, noRewardColor,
             isRewardColor);
    // claimToday reads a coin day's amount from this text, and would pay 0 for one that is not a
    // number.
    d.expects("a whole number as a coin day's rewardContShow", [](const SignItem& item) {
        return item.signItemRewardType != SignItemRewardType::COIN || parseInt(item.rewardContShow);
    });
}

void SignPanel::describe(Description<SignPanel>& d) {
    d.extends<BasePanel>();
    SETTINGS(d, signItem, signItemSlot, videoTurns);
    STATE(d, signItemTodayGo, isChaPing, isLookVideo);
    OPERATIONS(d, OnGetClick, OnMoultipleGetClick, OnCloseClick);
    // forbidClaims reaches for entries 0 and 2.
    d.expects("three buttons", [](const SignPanel& panel) { return panel.btnCtrls.count() >= 3; });
}

void SignPanel::onFirstRun() {
    InitPanelType();
    const Date date = today();
    const std::string dateText = fmt::format("{:04}:{:02}:{:02}", date.year, date.month, date.day);
    // Any other date opens a new claim, not just the following day's. signDayCount is left alone,
    // so days missed in between do not set the player back.
    if (auto& state = vars().signConfig; state.signDay != dateText) {
        state.isSign = false;
        state.signDay = dateText;
        object().show();
        showModel(kGiftSkin);
    }
    // Must come after the date check, because addSlot reads isSign to decide whether a day can be
    // claimed.
    for (int day = 0; day < signItem.count(); ++day) addSlot(day);
    // No slot was stored when today's claim has been made already, or when the list has no entry
    // for the current count.
    if (!signItemTodayGo) forbidClaims();
}

void SignPanel::addSlot(int day) {
    const SignItem& item = signItem[day];
    SceneObject& slot = clone(*signItemSlot, object().child("SignItemTrans"));
    slot.setLocalPosition(item.bornPos);
    labelAt(slot, "SignDay").text = item.signDayShow;
    labelAt(slot, "RewardCountInfo").text = item.rewardContShowInfo;
    labelAt(slot, "RewardCount").text = item.rewardContShow;
    Image& icon = imageAt(slot, "GiftIcon");
    icon.sprite = item.sprite;
    icon.useNativeSize();

    const auto& state = vars().signConfig;
    // The count of signed days is also the index of the next one. With a count of 2 and no claim
    // yet, days 0 and 1 are signed, day 2 is today's and the rest are to come. After the claim the
    // count is 3, and isSign keeps day 3 from opening on the same date.
    if (day == state.signDayCount && !state.isSign) {
        signItemToday = item;
        signItemTodayGo = slot;
        dress(slot, item, DayState::Today);
    } else {
        dress(slot, item, day < state.signDayCount ? DayState::Signed : DayState::ToCome);
    }
}

void SignPanel::dress(const SceneObject& slot, const SignItem& item, DayState state) {
    // Generic, because it picks among sprites as well as colors.
    const auto pick = [state](const auto& whenSigned, const auto& today, const auto& toCome) {
        return state == DayState::Signed ? whenSigned : state == DayState::Today ? today : toCome;
    };
    imageAt(slot, "Bg").sprite = pick(item.beSignSprite, item.isSignSprite, item.noSignSprite);
    labelAt(slot, "SignDay").color = pick(item.beSignColor, item.isSignColor, item.noSignColor);
    labelAt(slot, "RewardCount").color = labelAt(slot, "RewardCountInfo").color =
        pick(item.beRewardColor, item.isRewardColor, item.noRewardColor);
}

void SignPanel::forbidClaims() {
    btnCtrls[0].button->usable = btnCtrls[2].button->usable = false;
}

void SignPanel::OnGetClick() {
    logDebug("点击Get");
    requestInterstitial();
    claimToday(1);
}

void SignPanel::OnMoultipleGetClick() {
    logDebug("点击多倍签到奖励");
    offerVideo("签到多倍金币", [this] { GetMoreCoin(); });
}

void SignPanel::GetMoreCoin() {
    isLookVideo = true;
    claimToday(videoTurns);
}

void SignPanel::claimToday(int times) {
    const SignItemRewardType type = signItemToday.signItemRewardType;
    // A skin is given once whatever `times` says. A coin day with the text 100 and `times` 3 pays
    // 300.
    GetReward(type, type == SignItemRewardType::SKIN ? 1 : parseInt(signItemToday.rewardContShow).value_or(0) * times);
}

void SignPanel::GetReward(SignItemRewardType type, int amount) {
    // A plain claim may have come in while a video's reward was on its way.
    const Ref<SceneObject> slot = std::exchange(signItemTodayGo, nullptr);
    if (!slot) return;

    auto& state = vars().signConfig;
    state.isSign = true;
    // A count of 5 becomes 6, and 6 stays 6.
    state.signDayCount = std::min(state.signDayCount + 1, kLastDay);
    // The slots are built only in onFirstRun, so the claimed one has to change its looks here.
    dress(*slot, signItemToday, DayState::Signed);
    forbidClaims();
    if (type == SignItemRewardType::SKIN) {
        unlockGiftSkin();
    } else {
        GameManager::Instance().GetCoin(amount);
    }
}

void SignPanel::OnCloseClick() {
    logDebug("点击关闭签到奖励");
    object().hide();
    restoreMenuModel();
    // The exchange yields the old flag, so the first close sets it without asking for an ad.
    if (std::exchange(isChaPing, true)) requestInterstitial();
}

}  // namespace BaseMonoManager::Panel
