#pragma once

#include <memory>

#include "engine/platform/analytics.h"
#include "game/core/singleton.h"

namespace engine {
class Ad;
}
struct AdWaterfall;

/// What a watched video earns: `{*this, [this] { Pay(); }}`. It does nothing once its owner is gone.
struct RewardAction {
    Ref<Component> owner;
    std::function<void()> run;
};

/// Shows the game's full-screen ads, keeps the next ones loaded, and reports all of it to analytics.
class Vexlo_ADS_GOOGLE : public BaseMonoManger<Vexlo_ADS_GOOGLE> {
public:
    static constexpr int kInterstitialGateTicks = 300;
    static constexpr int kEventGateTicks = 10;

    // Ad units by price tier. Requests use the first of each row; the other two take turns in its place.
    std::string videoIDHight, videoIDHight1, videoIDHight2;
    std::string videoIDMiddle, videoIDMiddle1, videoIDMiddle2;
    std::string videoIdLow, videoIdLow1, videoIdLow2;
    std::string interstitialIDHight, interstitialIDHight1, interstitialIDHight2;
    std::string interstitialIDMiddle, interstitialIDMiddle1, interstitialIDMiddle2;
    std::string interstitialIDLow, interstitialIDLow1, interstitialIDLow2;

    std::string QB;                      ///< The analytics application id; without one analytics is not started.
    std::string msg;                     ///< The label of the latest show request.
    int xTime = kInterstitialGateTicks;  ///< Ticks of 0.1 s that the interstitial gate has yet to run.

    // Play never reads these.
    std::string interstitialVideo, interstitialVideo1, interstitialVideo2;

    /// Shows a rewarded video if one is loaded. The only answer is a later run of `videoCallBack`.
    void ADSVideoShow(int videoIndex, RewardAction videoCallBack, const std::string& msg);
    /// Shows an interstitial if one is loaded. Ignored for 30 s of game time after the last request that was not.
    void ADSInterstitialShow(const std::string& msg);
    void QuilbyStatistics(const std::string& str, int index, const Analytics::Details& dic);
    void QBCount();
    /// False once every tier has failed to load a rewarded video: no further one is asked for in this run.
    bool offersVideos() const { return !videosRanOut_; }

    static void describe(Description<Vexlo_ADS_GOOGLE>& d);

private:
    void onFirstRun() override;
    void useTestUnits();
    AdWaterfall videoWaterfall();
    AdWaterfall interstitialWaterfall();

    void CreateNewVideoAd(const std::string& videoID = "");
    void LoadAds();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdLoadFail();
    void HandleRewardedAdOpen();
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();

    void RequestInterstitial(const std::string& interstitialID = "");
    void LoadInt();
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad();
    void HandleOnAdOpened();
    void HandleOnAdClosed();

    Routine PlavinEnvenQuillon();
    Routine PlavinInterview();
    Routine keepShut(bool* gate, int* ticks, int nextTicks);
    Routine OnVidoCallBack();

    void report(const std::string& id, const std::string& key, const std::string& value);
    void reportStep(const std::string& id, const std::string& key);

    std::shared_ptr<Ad> rewardedAd;
    std::string adUnitId;  ///< Of the current rewarded request; empty starts the next one at the high tier.
    std::shared_ptr<Ad> interstitial;
    std::string adUnitInterId;  ///< The same for interstitials.
    RewardAction videoCallBack;
    int videoIndex = 0;                  ///< As given with the latest video that was shown.
    bool canLoadEvent = true;            ///< A video request may be reported.
    int yTime = kEventGateTicks;         ///< Ticks of 0.1 s that this gate has yet to run.
    bool canLoadPlavinInterview = true;  ///< An interstitial may be shown.
    bool videosRanOut_ = false;
};
