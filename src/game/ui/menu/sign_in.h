#pragma once

#include "game/ui/menu/menu_panel.h"

namespace BaseMonoManager::Panel {

/// The daily sign-in: a row of days, of which the next can be claimed once per date. Button entries 0 and 2 claim.
class SignPanel : public MenuPanel {
public:
    enum class SignItemRewardType { COIN, SKIN };

    /// One day. Its looks come in three states: "be" signed already, "no" still to come, "is" today's.
    struct SignItem {
        SignItemRewardType signItemRewardType = SignItemRewardType::COIN;
        std::string signDayShow;
        std::string rewardContShow;  ///< On a coin day this is also what it pays.
        std::string rewardContShowInfo;
        Asset<Sprite> sprite;
        Vec3 bornPos{0};
        Asset<Sprite> beSignSprite, noSignSprite, isSignSprite;  ///< The background.
        Color beSignColor, noSignColor, isSignColor;             ///< The day's label.
        Color beRewardColor, noRewardColor, isRewardColor;       ///< The reward's two labels.
        static void describe(Description<SignItem>& d);
    };

    List<SignItem> signItem;
    Ref<SceneObject> signItemSlot;  ///< The template of one day.
    int videoTurns = 0;             ///< How many times over a video pays a coin day.

    void OnGetClick();
    void OnMoultipleGetClick();
    void OnCloseClick();
    void GetMoreCoin();
    /// Pays and records today's claim, unless that has been done.
    void GetReward(SignItemRewardType type, int amount);

    static void describe(Description<SignPanel>& d);

private:
    enum class DayState { Signed, Today, ToCome };

    void onFirstRun() override;
    void addSlot(int day);
    void claimToday(int times);
    void forbidClaims();
    static void dress(const SceneObject& slot, const SignItem& item, DayState state);

    SignItem signItemToday;
    Ref<SceneObject> signItemTodayGo;  ///< Empty when there is nothing to claim.
    bool isChaPing = false;            ///< Closing asks for an interstitial, from the second time on.
    bool isLookVideo = false;
};

}  // namespace BaseMonoManager::Panel
