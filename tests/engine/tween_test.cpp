/*
 * Runs tweens on a box and compares its place, turn, scale or text with values worked out by hand
 * for a given moment. Time passes only through frames and seconds, which makes those moments
 * exact. A tween has two ties, to the target it changes and to the owner of its callback, and
 * several tests remove one of them while the other lives. Others run several tweens on one box to
 * see how they add up or replace each other.
 */
#include "engine/tween/tween.h"

#include "engine/canvas/label.h"
#include "engine/tween/canvas.h"
#include "support/game_test.h"

namespace {

struct TweenOwner : Component {};

// Target and callback owner are separate objects, so a test can remove either alone.
class TweenTest : public GameTest {
protected:
    SceneObject& box = createObject("Box");
    TweenOwner& owner = createObject("Owner").add<TweenOwner>();
    int calls = 0;
    std::function<void()> countCall = [this] { ++calls; };
};

TEST_F(TweenTest, EasesOutFromWhereItFirstAdvancesAndEndsOnTime) {
    const Tween move = tween::move(box, {10, 0, 0}, 0.1f).after(0.5f).then(owner, countCall);
    seconds(0.25f);
    // The box moves during the delay, so the tween must start from 2 and not from 0. Halfway
    // through, easing out has covered three quarters of the 8 units, which gives 8.
    box.setPosition({2, 0, 0});
    seconds(0.3f);
    EXPECT_NEAR(box.position().x, 8, 1e-3);
    // The delay and the move end at 0.6 seconds, frame 36. After 33 frames these two leave it
    // running, and the next one must finish it.
    frames(2);
    EXPECT_TRUE(move.running());
    frames();
    EXPECT_EQ(box.position().x, 10);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(move.running());
}

TEST_F(TweenTest, TheLaterOfTwoSetsTheValueButBothCallBack) {
    tween::scale(box, 5, 1).then(owner, countCall);
    // Two tweens of the same value do not mix; the one started last decides it, and the other
    // still runs to its callback.
    tween::scale(box, 0, 1).then(owner, countCall);
    seconds(1);
    EXPECT_EQ(box.localScale(), Vec3(0));
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, RelativeAndSingleAxisMovesCombine) {
    tween::moveBy(box, {3, 0, 0}, 1);
    tween::moveLocalBy(box, {4, 0, 1}, 0.5f);
    tween::move(box, tween::Axis::Y, 2, 0.7f);
    // The two relative moves add up to 7 on x although one ends halfway, and the single-axis move
    // touches only y.
    seconds(1);
    EXPECT_LT(distance(box.position(), Vec3(7, 2, 1)), 1e-4);
}

TEST_F(TweenTest, TurnsTheShortestWayOrThroughTheFullAngle) {
    box.setAngles({0, 350, 0});
    // From 350 to 30 the short way is 40 degrees forward, so halfway stands at 10.
    tween::turn(box, {0, 30, 0}, 1).ease(Ease::Linear);
    seconds(0.5f);
    EXPECT_NEAR(box.angles().y, 10, 0.01);
    seconds(0.5f);
    // A turn by an angle is not shortened, even when it ends where it began: three quarters of 360
    // from 30 is 300.
    tween::turnBy(box, {0, 360, 0}, 1).ease(Ease::Linear);
    seconds(0.75f);
    EXPECT_NEAR(box.angles().y, 300, 0.01);
    seconds(0.25f);
    tween::face(box, {-3, 3, 0}, 0.2f);
    seconds(0.2f);
    EXPECT_LT(distance(box.forward(), normalized(Vec3(-1, 1, 0))), 1e-4);
}

TEST_F(TweenTest, RepeatsFromTheStartOrBackAndForth) {
    tween::move(box, tween::Axis::X, 4, 1).ease(Ease::Linear).repeat();
    tween::move(box, tween::Axis::Y, 4, 1).ease(Ease::Linear).backAndForth(2).then(owner, countCall);
    // A quarter into the second round, x has started over and stands at 1, while y is on its way
    // back from 4 and stands at 3.
    seconds(1.25f);
    EXPECT_LT(distance(box.position(), Vec3(1, 3, 0)), 1e-3);
    // Two legs bring y back to 0 after two seconds. The callback comes once at the end, not after
    // each leg.
    seconds(1.25f);
    EXPECT_LT(distance(box.position(), Vec3(2, 0, 0)), 1e-3);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, OnlyRealTimeGoesOnAtTimeScaleZero) {
    setTimeScale(0);
    tween::move(box, {1, 0, 0}, 0.1f);
    // The callback starts the next tween on the same box. The 0.2 seconds below are just enough
    // for both, so no frame may be lost between them.
    tween::scale(box, 2, 0.1f).realTime().then(owner, [this] { tween::scale(box, 3, 0.1f).realTime(); });
    seconds(0.2f);
    EXPECT_EQ(box.position(), Vec3(0));
    EXPECT_EQ(box.localScale(), Vec3(3));
}

TEST_F(TweenTest, BelongsToItsTargetAndTheCallbackToItsOwner) {
    box.hide();
    tween::move(box, {1, 0, 0}, 0.1f).then(owner, countCall);
    // With its owner gone the callback is dropped, but the move goes on, even on a hidden box.
    owner.object().remove();
    seconds(0.1f);
    EXPECT_EQ(box.position().x, 1);

    tween::scale(box, 2, 0.1f).then(createObject("Other").add<TweenOwner>(), countCall);
    // Here the callback's owner lives and the target goes, which ends the tween without a call.
    box.remove();
    seconds(0.2f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tween::count(), 0);
}

TEST_F(TweenTest, APausedOneLastsOnlyWhileItsHandleDoes) {
    Tween latest;
    for (int i = 0; i < 20; ++i) {
        // On the first pass the handle is empty and pausing it does nothing. Later the paused
        // tween loses its only handle in the next line and must be dropped, or twenty would pile
        // up.
        latest.pause();
        latest = tween::move(box, {1, 0, 0}, 1);
        frames();
    }
    latest.pause();
    const Vec3 pausedAt = box.position();
    seconds(2);
    EXPECT_EQ(tween::count(), 1);
    EXPECT_EQ(box.position(), pausedAt);
    latest.resume();
    seconds(1);
    EXPECT_EQ(box.position().x, 1);
}

TEST_F(TweenTest, ShakesLeaveNoDriftWhenOverlappedOrStopped) {
    box.setPosition({1, 2, 3});
    box.setAngles({10, 20, 30});
    const Quat rotation = box.localRotation();
    for (const bool stopped : {false, true}) {
        for (int i = 0; i < 5; ++i) {
            // Each new shake starts while earlier ones still displace the box. Taking that
            // displaced state for the resting one would leave a drift behind.
            tween::shakePosition(box, {.strength = Vec3(0.5f)}, 0.5f);
            tween::shakeRotation(box, {.strength = Vec3(20)}, 0.5f);
            tween::shakeScale(box, {.strength = Vec3(0.5f), .fades = false}, 0.5f);
            frames(4);
        }
        EXPECT_NE(box.position(), Vec3(1, 2, 3));
        // Stopping has to put everything back at once, as no frame passes before the checks.
        stopped ? tween::stopAll(box) : seconds(0.5f);
        EXPECT_EQ(box.position(), Vec3(1, 2, 3));
        EXPECT_LT(length(box.localRotation() - rotation), 1e-6);
        EXPECT_EQ(box.localScale(), Vec3(1));
    }
}

TEST_F(TweenTest, AShakeKeepsWhatElseMovesTheObject) {
    tween::shakePosition(box, {}, 0.5f);
    tween::moveBy(box, {5, 0, 0}, 0.5f);
    // The shake adds to the move instead of writing a place of its own, so only the 5 units
    // remain.
    seconds(0.5f);
    EXPECT_LT(distance(box.position(), Vec3(5, 0, 0)), 1e-4);
}

TEST_F(TweenTest, TypingCutsNeitherTagsNorCharacters) {
    Label& label = box.add<Label>();
    tween::type(label, "a<Color=red>僵尸b</Color>", 1);
    // Half of the four visible characters are out. The tag before the second one appears whole and
    // does not count, and a character of several bytes is not split.
    seconds(0.5f);
    EXPECT_EQ(label.text, "a<Color=red>僵");
    seconds(0.5f);
    EXPECT_EQ(label.text, "a<Color=red>僵尸b</Color>");
}

}  // namespace
