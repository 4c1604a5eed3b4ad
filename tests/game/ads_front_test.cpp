/*
 * Drives the game's ad front with ads that never act by themselves, so a test plays the ad
 * network's part by reporting a load, a failure, a reward or a close. Each answer may make the
 * front request another ad, and every request is kept in order for each kind. The analytics lines
 * are recorded as well, and most tests compare them word for word. Requests fall through three
 * tiers, high, middle and normal, with videos and interstitials kept apart.
 */
#include "game/services/ads_front.h"

#include "engine/platform/ads.h"
#include "game/core/game_manager.h"
#include "support/game_test.h"
#include "support/recorded_analytics.h"

namespace {

using Lines = std::vector<std::string>;

/// An ad that does only what the test tells it to.
struct ScriptedAd : Ad {
    std::string unit;
    bool ready = false;
    int showings = 0;

    // Asking to load has no effect; the outcome is whatever the test reports afterwards.
    void load() override {}
    bool isLoaded() const override { return ready; }
    void show() override { ++showings; }
};

// Keeps every ad it hands out, so the newest is the last of its kind and the older ones stay
// alive.
struct ScriptedAds : AdSource {
    std::map<AdKind, List<std::shared_ptr<ScriptedAd>>> requests;

    std::shared_ptr<Ad> create(AdKind kind, const std::string& unit) override {
        const auto& ad = requests[kind].emplace_back(std::make_shared<ScriptedAd>());
        ad->unit = unit;
        return ad;
    }
};

struct RewardTaker : Component {};

class AdsFrontTest : public GameTest {
protected:
    AdsFrontTest() {
        // Both services have to be in place before the front is staged, as it makes its requests
        // and reports through them.
        Services::current().provide<AdSource>(ads);
        Services::current().provide<Analytics>(recorded);
        vars().gameConfig.isTasking = false;
        stage("[{use: templates/ads_front}]");
        taker = createObject("Taker").add<RewardTaker>();
    }

    static Vexlo_ADS_GOOGLE& front() { return Vexlo_ADS_GOOGLE::Instance(); }
    // Gives the newest ad, so after a failure or a close the same call may give a different one.
    ScriptedAd& video() { return *ads->requests[AdKind::Rewarded].back(); }
    ScriptedAd& interstitial() { return *ads->requests[AdKind::Interstitial].back(); }
    Lines takeEvents() { return std::exchange(recorded->lines, {}); }
    // Lets the front make its first requests and throws away the events they cause.
    void firstRun() {
        frames();
        takeEvents();
    }
    void askForVideo(const std::string& label = "礼包") {
        // The callback is tied to the taker, which decides whether it may still run when the
        // reward comes.
        front().ADSVideoShow(1, {taker, [this] { ++rewards; }}, label);
    }
    /// The last word of each unit that was requested.
    std::string unitsOf(AdKind kind) {
        std::string units;
        for (const auto& ad : ads->requests[kind]) units += split(ad->unit, '/').back() + " ";
        return units;
    }

    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    std::shared_ptr<RecordedAnalytics> recorded = std::make_shared<RecordedAnalytics>();
    Ref<Component> taker;
    int rewards = 0;
};

TEST_F(AdsFrontTest, BothKindsAreRequestedAndAnalyticsIsStartedOnceARun) {
    frames();
    EXPECT_EQ(takeEvents(), (Lines{"视频统计 本次请求高价视频 0", "插屏统计 本次请求高价插屏 0",
                                   "korvane-desktop GooglePlay", "begin 主页面", "end 主页面"}));
    // A second front in the same run must neither request again nor start analytics again.
    stage("[{use: templates/ads_front}]");
    frames(2);
    EXPECT_EQ(takeEvents(), Lines{});
}

TEST_F(AdsFrontTest, FailuresFallThroughTheTiersAndEndAtTheNormalOne) {
    firstRun();
    // The first two failures each lead to the next tier. The third hits the normal tier, after
    // which nothing more is requested or reported and no video is on offer.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(front().offersVideos());
        video().failedToLoad();
    }
    EXPECT_FALSE(front().offersVideos());
    EXPECT_EQ(takeEvents(), (Lines{"视频统计 高价视频请求失败 0", "视频统计 本次请求中价视频 0",
                                   "视频统计 中价视频请求失败 0", "视频统计 本次请求普通视频 0"}));
    for (int i = 0; i < 3; ++i) interstitial().failedToLoad();
    EXPECT_EQ(takeEvents(), (Lines{"插屏统计 高价插屏请求失败 0", "插屏统计 本次请求中价插屏 0",
                                   "插屏统计 中价插屏请求失败 0", "插屏统计 本次请求普通插屏 0"}));
    EXPECT_EQ(unitsOf(AdKind::Rewarded), "high-a middle-a normal-a ");
    EXPECT_EQ(unitsOf(AdKind::Interstitial), "high-a middle-a normal-a ");
}

TEST_F(AdsFrontTest, ATierWithoutAUnitIsPassedOverInsteadOfRestartingTheWaterfall) {
    // Set before the first run, while no request has been made. Videos then skip from high to
    // normal, and interstitials stop after middle instead of going back to high.
    front().videoIDMiddle = front().interstitialIDLow = "";
    firstRun();
    video().failedToLoad();
    for (int i = 0; i < 2; ++i) interstitial().failedToLoad();
    EXPECT_EQ(unitsOf(AdKind::Rewarded), "high-a normal-a ");
    EXPECT_EQ(unitsOf(AdKind::Interstitial), "high-a middle-a ");
}

TEST_F(AdsFrontTest, ACloseRotatesOnlyTheTierThatServed) {
    firstRun();
    for (const AdKind kind : {AdKind::Rewarded, AdKind::Interstitial}) {
        // A close moves the serving tier to its next unit and starts again at high; a failure goes
        // one tier down. Three closes use high a, b and c and come round to b, not a. The failure
        // leads to middle a, whose close moves only middle on, so high b is asked again and the
        // last failure finds middle b.
        for (const char step : std::string("cccfcf")) {
            Ad& ad = *ads->requests[kind].back();
            step == 'c' ? ad.closed() : ad.failedToLoad();
        }
        EXPECT_EQ(unitsOf(kind), "high-a high-b high-c high-b middle-a high-b middle-b ");
    }
}

TEST_F(AdsFrontTest, TestModeSharesOneUnitAndMarksVideoLabels) {
    // In this mode the first request already counts as the middle tier, so a single failure
    // reaches the normal one. Both tiers use the same unit.
    vars().gameConfig.isTasking = true;
    firstRun();
    // No ad is ready, so nothing is shown, but the label stays and is added to the events that
    // follow.
    askForVideo();
    takeEvents();
    video().failedToLoad();
    EXPECT_EQ(takeEvents(), (Lines{"视频统计 中价视频请求失败 0测试礼包", "视频统计 本次请求普通视频 0测试礼包"}));
    EXPECT_EQ(unitsOf(AdKind::Rewarded), "rewarded rewarded ");
}

TEST_F(AdsFrontTest, AWatchedVideoPaysAndReportsEveryStep) {
    firstRun();
    video().ready = true;
    video().loaded();
    askForVideo();
    video().opened();
    // Opening pays nothing; only the earned reward does, and the close after it does not pay
    // again.
    EXPECT_EQ(rewards, 0);
    video().rewardEarned();
    video().closed();
    EXPECT_EQ(rewards, 1);
    // Events before the request carry no label, and those after it do. The close requests the next
    // video before it reports itself.
    EXPECT_EQ(takeEvents(), (Lines{"视频统计 视频激励广告被加载 0", "视频统计 视频事件触发 摘要：礼包",
                                   "视频广告事件统计 视频事件触发 摘要：礼包", "视频统计 视频激励广告被打开 0礼包",
                                   "视频统计 激励视频被观看完毕 1礼包", "视频统计 本次请求高价视频 0礼包",
                                   "视频统计 激励视频未被观看完毕 0礼包"}));
}

TEST_F(AdsFrontTest, ARewardForACallerThatIsGoneDoesNothing) {
    firstRun();
    video().ready = true;
    askForVideo();
    // The taker goes while the video is still on. The reward then arrives for nobody and must not
    // run the callback, which belongs to a removed object.
    taker->object().remove();
    frames();
    video().rewardEarned();
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdsFrontTest, RequestsBeforeTheFirstRunAreReportedAndShowNothing) {
    askForVideo();
    front().ADSInterstitialShow("无");
    // Two events come from the video and one from the interstitial. Neither request is remembered
    // and made good once the ads exist.
    EXPECT_EQ(takeEvents().size(), 3u);
    frames();
    EXPECT_EQ(video().showings + interstitial().showings + rewards, 0);
}

TEST_F(AdsFrontTest, VideoRequestsAreReportedOnceASecondButAlwaysShown) {
    firstRun();
    video().ready = true;
    // The asks come at 0, 0.9 and 1.0 seconds. The last is reported again because the second
    // counts from the last report, not from the last ask.
    for (const auto& [pause, events] : {std::pair{0.0f, 2u}, {0.9f, 0u}, {0.1f, 2u}}) {
        seconds(pause);
        askForVideo();
        EXPECT_EQ(takeEvents().size(), events) << pause;
    }
    EXPECT_EQ(video().showings, 3);
}

TEST_F(AdsFrontTest, TheInterstitialGateCountsGameTimeAndShutsEvenWithoutAnAd) {
    front().xTime = 20;
    firstRun();
    // Waits, asks for an interstitial and returns how often the current one has been shown so far.
    const auto showingsAfter = [&](float pause) {
        seconds(pause);
        front().ADSInterstitialShow("无");
        return interstitial().showings;
    };
    // No ad is ready, yet this ask shuts the gate for two seconds.
    EXPECT_EQ(showingsAfter(0), 0);
    interstitial().ready = true;
    // An ask at a shut gate reports nothing and does not start the wait anew, since the gate opens
    // on time 0.1 seconds later.
    EXPECT_EQ(showingsAfter(1.9f), 0);
    EXPECT_EQ(takeEvents(), Lines{"插屏统计 插屏事件触发 摘要：无"});
    EXPECT_EQ(showingsAfter(0.1f), 1);

    setTimeScale(0);
    // After a showing the gate stays shut for thirty seconds of game time, so 31 seconds at scale
    // zero do not count.
    EXPECT_EQ(showingsAfter(31), 1);
    setTimeScale(1);
    EXPECT_EQ(showingsAfter(29.9f), 1);
    EXPECT_EQ(showingsAfter(0.1f), 2);
}

}  // namespace
