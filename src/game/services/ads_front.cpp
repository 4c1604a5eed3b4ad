/*
 * Keeps a rewarded video and an interstitial on order, shows them on request and reports their
 * steps to analytics. Each kind runs in a loop driven by the ad's own events: a failed load asks
 * the next cheaper tier, and a close rotates the units and orders a new ad from the top. The
 * waterfalls are built anew for each call, but they refer to this component's fields, so their
 * state lasts between calls. Timed gates limit how often a video request is reported and how often
 * an interstitial may be shown.
 */
#include "game/services/ads_front.h"

#include "engine/platform/ads.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/services/ad_waterfall.h"

namespace {

constexpr float kGateTick = 0.1f;  ///< Scaled seconds.
/// A video that was shown with this index leaves -1 behind when it closes.
constexpr int kSelfClearingIndex = 5;

constexpr const char* kVideoEvent = "视频统计";
constexpr const char* kInterstitialEvent = "插屏统计";

constexpr const char* kTestVideoUnit = "korvane/test/rewarded";
constexpr const char* kTestInterstitialUnit = "korvane/test/interstitial";
constexpr const char* kTestInterstitialVideoUnit = "korvane/test/rewarded-interstitial";

bool isTestMode() {
    return vars().gameConfig.isTasking;
}

std::string summary(const std::string& text) {
    return "摘要：" + text;
}

}  // namespace

void Vexlo_ADS_GOOGLE::describe(Description<Vexlo_ADS_GOOGLE>& d) {
    SETTINGS(d, videoIDHight, videoIDHight1, videoIDHight2, videoIDMiddle, videoIDMiddle1, videoIDMiddle2, videoIdLow,
             videoIdLow1, videoIdLow2);
    SETTINGS(d, interstitialIDHight, interstitialIDHight1, interstitialIDHight2, interstitialIDMiddle,
             interstitialIDMiddle1, interstitialIDMiddle2, interstitialIDLow, interstitialIDLow1, interstitialIDLow2);
    SETTINGS(d, QB, msg, xTime, interstitialVideo, interstitialVideo1, interstitialVideo2);
    STATE(d, adUnitId, adUnitInterId, videoIndex, canLoadEvent, yTime, canLoadPlavinInterview);
    OPERATIONS(d, ADSInterstitialShow, QBCount);
}

void Vexlo_ADS_GOOGLE::onFirstRun() {
    // A second front is removed only at the end of this frame.
    if (!isInstance()) return;
    // Has to come before the two requests below, which read the unit fields.
    if (isTestMode()) useTestUnits();
    CreateNewVideoAd();
    RequestInterstitial();
    QBCount();
}

void Vexlo_ADS_GOOGLE::useTestUnits() {
    // With one unit in every tier, isAtMiddle already holds for the first request, so a failure
    // goes straight on to the normal tier.
    videoWaterfall().useEverywhere(kTestVideoUnit);
    interstitialWaterfall().useEverywhere(kTestInterstitialUnit);
    interstitialVideo = kTestInterstitialVideoUnit;
}

// Rewarded videos

void Vexlo_ADS_GOOGLE::ADSVideoShow(int videoIndex, RewardAction videoCallBack, const std::string& msg) {
    // Kept beyond this call, since the later steps of the ad are reported with it.
    this->msg = isTestMode() ? "测试" + msg : msg;
    // The gate holds back only the report; the video is shown either way.
    if (canLoadEvent) {
        for (const char* id : {kVideoEvent, "视频广告事件统计"}) report(id, "视频事件触发", summary(this->msg));
        start(PlavinEnvenQuillon());
        logDebug("统计视频广告{}", floatText(gameTime()));
    } else {
        logDebug("未统计视频广告");
    }

    // Stored before the video is shown, because HandleUserEarnedReward takes the action from this
    // field.
    this->videoCallBack = std::move(videoCallBack);
    if (!rewardedAd || !rewardedAd->isLoaded()) return logDebug("激励视频加载失败");
    rewardedAd->show();
    this->videoIndex = videoIndex;
}

AdWaterfall Vexlo_ADS_GOOGLE::videoWaterfall() {
    // Each tier lists its current unit, the two that it alternates between, and its name in
    // analytics. The first three are references, so rotate and fallBack write straight into the
    // fields.
    return {.high = {videoIDHight, videoIDHight1, videoIDHight2, "本次请求高价视频"},
            .middle = {videoIDMiddle, videoIDMiddle1, videoIDMiddle2, "本次请求中价视频"},
            .normal = {videoIdLow, videoIdLow1, videoIdLow2, "本次请求普通视频"},
            .requested = adUnitId};
}

void Vexlo_ADS_GOOGLE::CreateNewVideoAd(const std::string& videoID) {
    // Must run before the ad is created, as it writes the adUnitId used there. The tier it returns
    // belongs to a temporary waterfall that is gone after this statement, so no reference to it
    // may be kept.
    reportStep(kVideoEvent, videoWaterfall().request(videoID).requestKey);
    rewardedAd = service<AdSource>().create(AdKind::Rewarded, adUnitId);
    // The listeners are all in place before LoadAds, so an early result is not missed.
    rewardedAd->loaded.listen(*this, [this] { HandleRewardedAdLoaded(); });
    rewardedAd->opened.listen(*this, [this] { HandleRewardedAdOpen(); });
    // No unit named means the high or the middle tier, from which a failure can still step down.
    if (videoID.empty()) {
        rewardedAd->failedToLoad.listen(*this, [this] { HandleRewardedAdLoadFail(); });
    } else {
        // The last tier: nothing is tried after it.
        rewardedAd->failedToLoad.listen(*this, [this] { videosRanOut_ = true; });
    }
    rewardedAd->rewardEarned.listen(*this, [this] { HandleUserEarnedReward(); });
    rewardedAd->closed.listen(*this, [this] { HandleRewardedAdClosed(); });
    LoadAds();
}

void Vexlo_ADS_GOOGLE::LoadAds() {
    rewardedAd->load();
}

void Vexlo_ADS_GOOGLE::HandleRewardedAdLoaded() {
    reportStep(kVideoEvent, "视频激励广告被加载");
}

void Vexlo_ADS_GOOGLE::HandleRewardedAdLoadFail() {
    // Asked before fallBack, which puts the middle unit into adUnitId: a failed high request would
    // otherwise be reported as a middle one.
    reportStep(kVideoEvent, videoWaterfall().isAtMiddle() ? "中价视频请求失败" : "高价视频请求失败");
    // A full descent: the high unit fails and the middle one is requested, that fails and the
    // normal unit is passed by name, and if that fails too, the listener for the last tier sets
    // videosRanOut_.
    if (const auto next = videoWaterfall().fallBack()) {
        CreateNewVideoAd(*next);
    } else {
        videosRanOut_ = true;
    }
}

void Vexlo_ADS_GOOGLE::HandleRewardedAdOpen() {
    reportStep(kVideoEvent, "视频激励广告被打开");
}

void Vexlo_ADS_GOOGLE::HandleUserEarnedReward() {
    // A copy, since the action may itself ask for a video.
    if (const RewardAction reward = videoCallBack; reward.owner && reward.run) guarded(*reward.owner, reward.run);
    // The leading "1" marks a reward that was earned, where reportStep writes "0".
    report(kVideoEvent, "激励视频被观看完毕", "1" + msg);
}

void Vexlo_ADS_GOOGLE::HandleRewardedAdClosed() {
    if (videoIndex == kSelfClearingIndex) videoIndex = -1;
    // Goes before the new request, since it finds the tier that served by adUnitId, which the
    // request overwrites. It also clears that field, so the request starts at the high tier.
    videoWaterfall().rotate();
    CreateNewVideoAd();
    reportStep(kVideoEvent, "激励视频未被观看完毕");
}

Routine Vexlo_ADS_GOOGLE::OnVidoCallBack() {
    logDebug("广告回调码{}", videoIndex);
    // Without an owner and a function, HandleUserEarnedReward runs nothing.
    videoCallBack = {};
    co_await wait(kGateTick);
}

// Interstitials

void Vexlo_ADS_GOOGLE::ADSInterstitialShow(const std::string& msg) {
    // Unlike the video gate, this one drops the whole call, report included.
    if (!canLoadPlavinInterview) return;
    // The gate shuts before the ad is checked, so a call that finds nothing loaded also starts the
    // interval.
    start(PlavinInterview());
    // Videos use the same field, so the steps of both kinds carry the message of whichever was
    // asked for last.
    this->msg = msg;
    report(kInterstitialEvent, "插屏事件触发", summary(msg));
    if (interstitial && interstitial->isLoaded()) interstitial->show();
}

AdWaterfall Vexlo_ADS_GOOGLE::interstitialWaterfall() {
    return {.high = {interstitialIDHight, interstitialIDHight1, interstitialIDHight2, "本次请求高价插屏"},
            .middle = {interstitialIDMiddle, interstitialIDMiddle1, interstitialIDMiddle2, "本次请求中价插屏"},
            .normal = {interstitialIDLow, interstitialIDLow1, interstitialIDLow2, "本次请求普通插屏"},
            .requested = adUnitInterId};
}

void Vexlo_ADS_GOOGLE::RequestInterstitial(const std::string& interstitialID) {
    reportStep(kInterstitialEvent, interstitialWaterfall().request(interstitialID).requestKey);
    interstitial = service<AdSource>().create(AdKind::Interstitial, adUnitInterId);
    interstitial->loaded.listen(*this, [this] { HandleOnAdLoaded(); });
    // A named unit is the last tier, so its failure has no listener and the descent ends there.
    if (interstitialID.empty()) interstitial->failedToLoad.listen(*this, [this] { HandleOnAdFailedToLoad(); });
    interstitial->opened.listen(*this, [this] { HandleOnAdOpened(); });
    interstitial->closed.listen(*this, [this] { HandleOnAdClosed(); });
    LoadInt();
}

void Vexlo_ADS_GOOGLE::LoadInt() {
    interstitial->load();
}

void Vexlo_ADS_GOOGLE::HandleOnAdLoaded() {
    report(kInterstitialEvent, "插屏加载", "摘要：插屏广告被成功加载");
}

void Vexlo_ADS_GOOGLE::HandleOnAdFailedToLoad() {
    reportStep(kInterstitialEvent, interstitialWaterfall().isAtMiddle() ? "中价插屏请求失败" : "高价插屏请求失败");
    // Follows the same descent as the videos, but keeps no note of having run out.
    if (const auto next = interstitialWaterfall().fallBack()) RequestInterstitial(*next);
}

void Vexlo_ADS_GOOGLE::HandleOnAdOpened() {
    report(kInterstitialEvent, "插屏展示", "摘要：插屏广告被成功显示");
}

void Vexlo_ADS_GOOGLE::HandleOnAdClosed() {
    // Same order as for videos: rotate needs the unit that was served, and the request replaces
    // it.
    interstitialWaterfall().rotate();
    RequestInterstitial();
    report(kInterstitialEvent, "观看完插屏", "摘要：插屏广告被成功关闭");
}

// Gates

Routine Vexlo_ADS_GOOGLE::PlavinEnvenQuillon() {
    // The first closure lasts as long as yTime says, later ones kEventGateTicks.
    return keepShut(&canLoadEvent, &yTime, kEventGateTicks);
}

Routine Vexlo_ADS_GOOGLE::PlavinInterview() {
    return keepShut(&canLoadPlavinInterview, &xTime, kInterstitialGateTicks);
}

Routine Vexlo_ADS_GOOGLE::keepShut(bool* gate, int* ticks, int nextTicks) {
    *gate = false;
    // The remaining ticks live in the component's own field. A count of 50 keeps the gate shut for
    // about 5 scaled seconds, while 0 skips the wait. Only then is the count refilled for the next
    // closure and the gate opened.
    while (*ticks > 0) {
        --*ticks;
        co_await wait(kGateTick);
    }
    *ticks = nextTicks;
    *gate = true;
}

// Analytics

void Vexlo_ADS_GOOGLE::QBCount() {
    // Analytics is started under QB, so without one there is nothing to start.
    if (QB.empty()) return;
    constexpr const char* kHomePage = "主页面";
    analytics().start(QB, "GooglePlay");
    analytics().beginPage(kHomePage);
    analytics().endPage(kHomePage);
}

void Vexlo_ADS_GOOGLE::QuilbyStatistics(const std::string& str, int index, const Analytics::Details& dic) {
    analytics().event(str, static_cast<float>(index), dic);
}

void Vexlo_ADS_GOOGLE::report(const std::string& id, const std::string& key, const std::string& value) {
    // Each report counts as one event with a single detail, so totals per id are numbers of
    // reports.
    QuilbyStatistics(id, 1, {{key, value}});
}

/// A step that has earned nothing, which is what the "0" says.
void Vexlo_ADS_GOOGLE::reportStep(const std::string& id, const std::string& key) {
    // Until something is shown, msg is the text from the settings; afterwards a new ad's loading
    // steps still carry the message of the last show.
    report(id, key, "0" + msg);
}
