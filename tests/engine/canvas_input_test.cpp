/*
 * Tests how pointer and key input reaches buttons, drags, colliders, scroll views, sticks, sliders
 * and text fields. The fixture stages a canvas, counts the first button's clicks and turns canvas
 * points into window points before feeding them to the input, then lets frames pass so that the
 * canvas reacts. PointerDiary writes down the calls it gets, so a test can check their order.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/hit_test.h"
#include "engine/canvas/joystick.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_input.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "support/game_test.h"

/// Writes down the pointer calls that it gets.
class PointerDiary : public Component, public PressListener, public ClickListener, public DragListener {
public:
    std::string calls;
    Vec2 dragged{0};

    void onPointerDown(const Pointer&) override { calls += "down "; }
    void onPointerUp(const Pointer&) override { calls += "up "; }
    void onPointerClick(const Pointer&) override { calls += "click "; }
    void onDragBegin(const Pointer&) override { calls += "begin "; }
    void onDrag(const Pointer& pointer) override { dragged += pointer.delta; }
    void onDragEnd(const Pointer&) override { calls += "end "; }
};

namespace {

constexpr Vec2 kMiddle{640, 360};

class CanvasInput : public GameTest {
protected:
    CanvasInput() { define<PointerDiary>(); }

    /// Also counts the clicks of the first button.
    void stageCanvas(const std::string& children, const std::string& others = "") {
        // With no others the list ends in a comma, which YAML allows.
        stage("[{name: Canvas, components: {Canvas: {}}, children: [" + children + "]}, " + others + "]");
        clicks = 0;
        if (const auto button = findInScene<Button>()) button->onClick.listen(*button, [this] { ++clicks; });
        frames();
    }
    void press(Vec2 at, int id = Input::kMouse) { feed(&Input::pressPointer, id, at); }
    void move(Vec2 to, int id = Input::kMouse) { feed(&Input::movePointer, id, to); }
    void release(Vec2 at, int id = Input::kMouse) { feed(&Input::releasePointer, id, at); }
    void click(Vec2 at) {
        // Press and release fall into the same frame, so even the shortest click must count.
        input().pressPointer(Input::kMouse, toWindowPoint(at));
        release(at);
    }
    void tapKey(std::string_view key) {
        input().pressKey(key);
        input().releaseKey(key);
        frames();
    }

    int clicks = 0;

private:
    void feed(void (Input::*call)(int, Vec2), int id, Vec2 at) {
        (input().*call)(id, toWindowPoint(at));
        frames();
    }
};

TEST_F(CanvasInput, AButtonAnswersPointerAndKeyOnlyWhileItCanBeReached) {
    const std::string button =
        "{name: B, components: {Rect: {}, Button: {key: F}}, children: [{name: Icon, components: {Image: {}}}]}";
    // An image on top blocks the key as well as the pointer, unless it takes no pointer or its
    // group is invisible. A canvas of higher order covers the button, one of lower order does not.
    // Scale 0 in z alone leaves the button its area, but scale 0 throughout does not.
    const struct {
        std::string children, others;
        bool answers;
    } cases[] = {
        {button, "", true},
        {button, "{name: EventSystem}", true},
        {button, "{name: EventSystem, shown: false}", false},
        {button + ", {name: Cover, components: {Image: {}}}", "", false},
        {button + ", {name: Cover, components: {Image: {takesPointer: false}, Label: {text: Hi}}}", "", true},
        {button + ", {name: Cover, components: {Image: {}, CanvasGroup: {opacity: 0}}}", "", true},
        {button, "{name: Top, components: {Canvas: {order: 1}, Image: {}}}", false},
        {button, "{name: Under, components: {Canvas: {order: -1}, Image: {}}}", true},
        {"{name: Group, components: {CanvasGroup: {usable: false}}, children: [" + button + "]}", "", false},
        {"{name: Clip, components: {Rect: {clips: true}}, children: [{name: B, at: [90, 0], components: {Rect: {}, "
         "Button: {key: F}}}]}",
         "", false},
        {"{name: B, components: {Rect: {}, Button: {key: F, usable: false}}}", "", false},
        {"{name: B, scale: [1, 1, 0], components: {Rect: {}, Button: {key: F}}}", "", true},
        {"{name: B, scale: 0, components: {Rect: {}, Button: {key: F}}}", "", false},
    };
    service<Screen>().setWindowSize({1920, 1080});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.children + c.others);
        stageCanvas(c.children, c.others);
        click(centerOf(named("B")));
        tapKey("f");
        // One click by pointer and one by key, or neither.
        EXPECT_EQ(clicks, c.answers ? 2 : 0);
        EXPECT_EQ(pressableControls().count(), c.answers ? 1 : 0);
    }
}

TEST_F(CanvasInput, ADragEndsAfterItsClickAndIsCutShortWithTheInput) {
    stageCanvas("{name: Pad, components: {Rect: {}, PointerDiary: {}}}", "{name: EventSystem}");
    PointerDiary& diary = the<PointerDiary>();
    press(kMiddle);
    // Two units are too little to begin a drag.
    move(kMiddle + Vec2(2, 0));
    EXPECT_EQ(diary.calls, "down ");
    // The release itself carries the pointer on, so the drag begins and ends in this step, and its
    // travel includes the first two units.
    release(kMiddle + Vec2(30, 10));
    EXPECT_EQ(std::exchange(diary.calls, ""), "down begin up click end ");
    EXPECT_EQ(diary.dragged, Vec2(30, 10));

    press(kMiddle);
    release(kMiddle + Vec2(300, 0));
    EXPECT_EQ(std::exchange(diary.calls, ""), "down begin up end ");

    press(kMiddle);
    move(kMiddle + Vec2(20, 0));
    // Losing the EventSystem in mid-drag sends up and end, but no click.
    named("EventSystem").hide();
    frames();
    EXPECT_EQ(diary.calls, "down begin up end ");
}

TEST_F(CanvasInput, AColliderTakesThePointerWhereTheCanvasDoesNot) {
    stageCanvas("{name: Cover, components: {Rect: {size: [10, 10]}, Image: {}}}",
                R"({name: Eye, components: {Camera: {}}},
                   {name: Crate, at: [0, 0, 5], components: {BoxCollider: {}, PointerDiary: {}}})");
    click(kMiddle);
    click(kMiddle + Vec2(300, 0));
    EXPECT_EQ(the<PointerDiary>().calls, "");
    // This is past the cover's half width of 5 and still on the crate, whereas 300 to the side
    // misses both.
    click(kMiddle + Vec2(20, 0));
    EXPECT_EQ(the<PointerDiary>().calls, "down up click ");
}

TEST_F(CanvasInput, ScrollingAListByAButtonDoesNotClickIt) {
    stageCanvas(R"({name: View, components: {Rect: {}, ScrollView: {content: ./B}},
                    children: [{name: B, components: {Rect: {size: [100, 300]}, Button: {}}}]})");
    press(kMiddle);
    // With a view 100 high, 200 of B's 300 can scroll, so moving 20 makes 0.1.
    release(kMiddle + Vec2(0, 20));
    EXPECT_EQ(clicks, 0);
    EXPECT_GE(the<ScrollView>().position(), 0.1f);
    click(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasInput, TheStickFollowsItsOwnFingerOrTheKeysWhileAnotherFingerHoldsAButton) {
    stageCanvas(R"({name: Stick, components: {Rect: {size: [200, 200], anchor: bottom_left}, Joystick: {}}},
                   {name: Gas, components: {Rect: {}, HoldButton: {onDown: show /Lamp, onUp: hide /Lamp}}})",
                "{name: Lamp, shown: false}");
    const Joystick& stick = the<Joystick>();
    press(stick.pointFor({0.5f, 0.5f}), 1);
    press(kMiddle, 2);
    EXPECT_EQ(stick.value(), Vec2(0.5f, 0.5f));
    // The point lies outside the stick's range, so the value is cut to length 1: (3, -4) / 5 =
    // (0.6, -0.8).
    move(stick.pointFor({3, -4}), 1);
    EXPECT_NEAR(distance(stick.value(), Vec2(0.6f, -0.8f)), 0, 1e-5f);
    // Finger 1 lets go over Gas, which finger 2 still holds, so the lamp stays on.
    release(kMiddle, 1);
    EXPECT_EQ(stick.value(), Vec2(0));
    EXPECT_TRUE(named("Lamp").shown());
    // Hiding a held button releases it at once, without waiting for a frame.
    named("Gas").hide();
    EXPECT_FALSE(named("Lamp").shown());

    input().pressKey("W");
    frames();
    EXPECT_EQ(stick.value().y, 1);
    EXPECT_NE(stick.value().x, 0);
    input().releaseAll();
    frames();
    EXPECT_EQ(stick.value(), Vec2(0));
}

TEST_F(CanvasInput, ASliderTakesThePointersPlaceWithinItsRange) {
    stageCanvas("{name: S, components: {Rect: {size: [20, 200]}, Slider: {direction: down, min: 10, max: 20}}}");
    // The slider runs downward over 200, so 50 above the middle is 50 from its start: 10 + 10 * 50
    // / 200 = 12.5.
    press(kMiddle + Vec2(0, 50));
    EXPECT_FLOAT_EQ(the<Slider>().value, 12.5f);
    // Outside the rectangle the drag goes on, held at the maximum.
    release({0, 0});
    EXPECT_FLOAT_EQ(the<Slider>().value, 20);
}

TEST_F(CanvasInput, KeysTypedIntoAFieldPressNothingElse) {
    stageCanvas(R"({name: Field, components: {Rect: {}, TextInput: {text: 金}}},
                   {name: B, components: {Rect: {anchor: top}, Button: {key: F}}})");
    click(kMiddle);
    // One Backspace takes the whole character, which is several bytes in UTF-8.
    tapKey("Backspace");
    input().typeText("f");
    // The field has the focus, so this key neither clicks B nor adds a second f.
    tapKey("F");
    EXPECT_EQ(the<TextInput>().text, "f");
    EXPECT_EQ(clicks, 0);
    // Return ends the typing, and F reaches the button again.
    tapKey("Return");
    tapKey("F");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
