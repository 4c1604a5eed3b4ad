/*
 * Checks small stage components: a timed hiding, a bobbing motion, a button that repeats while
 * held, and the clean-up of effect templates. Apart from the last test, which reads templates
 * without running them, each stages a tiny scene and advances game time.
 */
#include "engine/canvas/hit_test.h"
#include "engine/particles/particles.h"
#include "engine/platform/input.h"
#include "game/stage/lifespan.h"
#include "game/stage/repeat_button.h"
#include "support/game_test.h"

namespace {

class StageTest : public GameTest {};

TEST_F(StageTest, ALifespanCountsFromEachShowing) {
    stage("- {name: Notice, components: {Lifespan: {seconds: 1, then: Hide}}}");
    SceneObject& notice = named("Notice");
    seconds(0.8f);
    notice.hide();
    notice.show();
    // This makes 1.6 seconds in all but only 0.8 since the last showing, which is below the limit
    // of 1.
    seconds(0.8f);
    EXPECT_TRUE(notice.shown());
    seconds(0.3f);
    EXPECT_FALSE(notice.shown());
}

TEST_F(StageTest, BobbingLeavesOtherMovesAloneAndDoesNotDrift) {
    stage("- {name: Coin, components: {Spinner: {bob: 0.5, bobPeriod: 2}}}");
    SceneObject& coin = named("Coin");
    seconds(0.5f);
    EXPECT_NEAR(coin.position().y, 0.5f, 0.01f);
    coin.moveBy({0, 3, 0});
    // Twenty seconds are ten whole periods, so the bob adds nothing and only the move by 3
    // remains.
    seconds(19.5f);
    EXPECT_NEAR(coin.position().y, 3, 0.01f);
}

TEST_F(StageTest, ARepeatButtonActsAtOnceAndThenOnlyWhileHeld) {
    stage(R"(
- name: Canvas
  components: {Canvas: {}, Rect: {}}
  children: [{name: Fire, components: {Rect: {}, RepeatButton: {period: 0.1, delay: 0.5}}}])");
    int times = 0;
    RepeatButton& button = the<RepeatButton>();
    button.onRepeat.listen(button, [&] { ++times; });
    frames();
    const Vec2 point = toWindowPoint(centerOf(button.object()));

    input().pressPointer(1, point);
    seconds(0.4f);
    EXPECT_EQ(times, 1);
    seconds(0.35f);
    input().releasePointer(1, point);
    seconds(1);
    // One call comes at the press, then others at 0.5, 0.6 and 0.7 seconds; the release at 0.75
    // stops the rest.
    EXPECT_EQ(times, 4);
}

TEST_F(StageTest, EveryEffectEitherLoopsOrRemovesItselfAfterItsLastParticle) {
    for (const auto& file : std::filesystem::directory_iterator(options.contentFolder / "templates/effects")) {
        if (!file.is_regular_file()) continue;
        SCOPED_TRACE(file.path().string());
        const SceneObject& effect = content().loadTemplate("templates/effects/" + file.path().stem().string());
        const Ref<Lifespan> lifespan = effect.find<Lifespan>();
        for (const Ref<Particles> system : effect.findAllBelow<Particles>()) {
            if (system->looping) continue;
            ASSERT_TRUE(lifespan);
            // A system with a rate emits until its duration ends, one without a rate only at its
            // delay. With delay 0.5, duration 1 and a longest life of 2, the lifespan must last
            // 3.5 seconds, less one step at most.
            const float lastBirth = system->delay + (system->rate > 0 ? system->duration : 0);
            EXPECT_LE(lastBirth + system->life.high, lifespan->seconds + kStep);
        }
    }
}

}  // namespace
