/*
 * Feeds keys and pointer events into small staged scenes and checks where the keyboard walker and
 * a dragged box end up, and whether a hover tip shows. Each check runs frames or seconds after the
 * input, because the components react while the game advances.
 */
#include "engine/camera/camera.h"
#include "engine/canvas/hit_test.h"
#include "engine/platform/input.h"
#include "game/world/first_generation/tools/keyboard_walker.h"
#include "support/game_test.h"

namespace {

class KeyboardWalker : public GameTest {
protected:
    void SetUp() override {
        stage(R"(
- {components: {BoxCollider: {size: [10, 2, 40], offset: [0, -1, 0]}}}
- {name: PlayResurrectionPoints, at: [0, 1, -15]}
- {name: Walker, components: {TaskPlayer: {}, Character: {offset: [0, 1, 0]}}}
)");
        frames(5);
    }
    static Vec3 place() { return named("Walker").position(); }
    // Runs frames first so that a key pressed just before takes hold, then doubles the distance
    // covered in half a second: 1.5 units give 3 per second. It reads z alone, so sideways
    // movement does not count.
    float pace() {
        frames();
        const float from = place().z;
        seconds(0.5f);
        return (place().z - from) * 2;
    }
};

TEST_F(KeyboardWalker, ShiftAndWSprintInEitherOrderUntilOneIsLetGo) {
    // The five measurements cover about 1.5 + 2.5 + 1.5 + 2.5 + 1.5 = 9.5 units, so the walker
    // stays on the floor, which ends at z = 20.
    input().pressKey("W");
    EXPECT_NEAR(pace(), 3, 0.05f);
    input().pressKey("Right Shift");
    EXPECT_NEAR(pace(), 5, 0.05f);
    input().releaseKey("W");
    input().pressKey("Up");
    EXPECT_NEAR(pace(), 3, 0.05f);
    input().pressKey("W");
    EXPECT_NEAR(pace(), 5, 0.05f);
    input().releaseKey("Right Shift");
    EXPECT_NEAR(pace(), 3, 0.05f);
}

TEST_F(KeyboardWalker, ItJumpsAndComesBackFromFallingOffTheWorld) {
    input().pressKey("Space");
    seconds(0.3f);
    EXPECT_NEAR(place().y, 1, 0.1f);
    // The floor ends at x = 5, so holding D takes the walker over its edge. The return is compared
    // exactly with the place of PlayResurrectionPoints.
    input().pressKey("D");
    EXPECT_TRUE(runUntil([] { return place().y < -40; }, 6));
    EXPECT_TRUE(runUntil([] { return place() == Vec3(0, 1, -15); }, 1));
}

using PointerTools = GameTest;

TEST_F(PointerTools, ADraggedObjectFollowsThePointerAndGlidesButAClickMovesNothing) {
    for (const auto& [smoothTime, glide] : {std::pair{0.0f, 1.0f}, {0.04f, 2.98f}}) {
        stage(fmt::format(R"(
- {{tag: MainCamera, components: {{Camera: {{}}}}}}
- {{name: Box, at: [0, 0, 10], components: {{BoxCollider: {{}}, Drag: {{SmoothTime: {}}}}}}})",
                          smoothTime));
        frames();
        // Aims 0.2 beside the box's centre. A drag that snapped the centre to the pointer would
        // end 0.2 out, ten times the tolerance below.
        const auto pointAt = [](float x) { return toWindowPoint(Vec2(mainCamera()->toScreen({x + 0.2f, 0, 10}))); };
        const auto dragTo = [&](std::initializer_list<float> steps) {
            input().pressPointer(Input::kMouse, pointAt(0));
            frames();
            for (const float x : steps) {
                input().movePointer(Input::kMouse, pointAt(x));
                frames();
            }
            // The step count doubles as the last x: {1, 2} releases at 2 and {} at 0, so letting
            // go adds no movement of its own.
            input().releasePointer(Input::kMouse, pointAt(static_cast<float>(steps.size())));
            seconds(1);
            return named("Box").position();
        };
        // The click comes first, while the box is still at its staged place.
        EXPECT_LT(distance(dragTo({}), Vec3(0, 0, 10)), 0.01f);
        EXPECT_LT(distance(dragTo({1, 2}), Vec3(2 + glide, 0, 10)), 0.02f);
    }
}

TEST_F(PointerTools, TheTipShowsWhileThePointerRestsOnItsSibling) {
    stage(R"(
- use: templates/ui/canvas
  children: [{name: Help, use: templates/ui/button, components: {TipsShow: {}}}, {name: Tips, shown: false}]
)");
    frames();
    // Tips starts hidden, so the pointer must first rest on the button; the second turn then
    // proves that leaving hides the tip again.
    for (const bool over : {true, false}) {
        input().movePointer(Input::kMouse, toWindowPoint(over ? centerOf(named("Help")) : Vec2(1)));
        frames();
        EXPECT_EQ(named("Tips").shown(), over);
    }
}

}  // namespace
