/*
 * Runs ads from the AdSource service and checks which events the game hears, and when. An AdViewer
 * gathers the events as words in one string. request() wires and loads an ad, showRewarded()
 * brings up its card, clickClose() presses the card's button, and takeHeard() reads the string and
 * empties it, so a check sees only what came since the last one. Events arrive with a later frame,
 * so frames() stands between an order and its result.
 */
#include "engine/canvas/hit_test.h"
#include "engine/platform/ads.h"
#include "engine/platform/input.h"
#include "support/game_test.h"

namespace {

/// Counts the frames that the game really runs, and notes what its ad announces.
struct AdViewer : Component {
    int framesRun = 0;
    std::string heard;

    void onFrame() override { ++framesRun; }
};

class LocalAdsTest : public GameTest {
protected:
    LocalAdsTest() { viewer = createObject("Viewer").add<AdViewer>(); }

    std::shared_ptr<Ad> request(AdKind kind) {
        const auto ad = service<AdSource>().create(kind, "unit");
        const auto note = [&](Event<>& event, const char* word) {
            // The word is captured by value, because the listener still runs after request() has
            // returned.
            event.listen(*viewer, [this, word] { viewer->heard += word; });
        };
        note(ad->loaded, "loaded ");
        note(ad->failedToLoad, "failed ");
        note(ad->opened, "opened ");
        note(ad->rewardEarned, "earned ");
        note(ad->closed, "closed ");
        ad->load();
        return ad;
    }

    void showRewarded() {
        const auto ad = request(AdKind::Rewarded);
        frames();
        // Drops "loaded ", so that the caller's check starts with the showing.
        takeHeard();
        ad->show();
        // The ad is used up at once, while "opened " waits for the next frame.
        EXPECT_FALSE(ad->isLoaded());
        EXPECT_EQ(takeHeard(), "");
        frames();
    }

    void clickClose() {
        const Vec2 point = toWindowPoint(centerOf(named("CloseAd")));
        input().pressPointer(Input::kMouse, point);
        input().releasePointer(Input::kMouse, point);
        frames();
    }

    std::string takeHeard() { return std::exchange(viewer->heard, ""); }

    Ref<AdViewer> viewer;
};

TEST_F(LocalAdsTest, TheOptionSaysWhichKindsLoadAndTheAnswerComesLater) {
    using enum GameOptions::Ads;
    for (const auto& [choice, answers] :
         {std::pair{All, "loaded loaded "}, {Rewarded, "loaded failed "}, {None, "failed failed "}}) {
        service<GameOptions>().ads = choice;
        request(AdKind::Rewarded);
        request(AdKind::Interstitial);
        EXPECT_EQ(takeHeard(), "");
        frames();
        EXPECT_EQ(takeHeard(), answers);
    }
}

TEST_F(LocalAdsTest, ACardPaysOnceAfterThreeSecondsAndNotBefore) {
    // At 2.9 seconds nothing is earned, 3 is just enough, and 7 still earns only once.
    for (const auto& [watched, events] :
         {std::pair{2.9f, "opened closed "}, {3, "opened earned closed "}, {7, "opened earned closed "}}) {
        showRewarded();
        seconds(watched);
        clickClose();
        EXPECT_EQ(takeHeard(), events) << watched;
        EXPECT_FALSE(findNamed("CloseAd"));
    }
}

TEST_F(LocalAdsTest, TheGameWaitsForTheCardAndKeepsItsTimeScale) {
    setTimeScale(0.5f);
    showRewarded();
    // Read after showRewarded(), whose last frames() has already brought up the card.
    const int framesBefore = viewer->framesRun;
    const float timeBefore = gameTime();
    seconds(1);
    EXPECT_EQ(viewer->framesRun, framesBefore);
    EXPECT_EQ(gameTime(), timeBefore);

    clickClose();
    frames();
    EXPECT_GT(viewer->framesRun, framesBefore);
    EXPECT_EQ(timeScale(), 0.5f);
}

TEST_F(LocalAdsTest, ACardWorksInAPausedGameWhosePointerIsCutOff) {
    createObject("EventSystem").hide();
    setTimeScale(0);
    showRewarded();
    seconds(3);
    clickClose();
    EXPECT_EQ(takeHeard(), "opened earned closed ");
}

}  // namespace
