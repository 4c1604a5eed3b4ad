/*
 * Stages small canvases from content text and checks where boxes, list entries and letters end up.
 * The fixture wraps the given children in a Canvas object, and widening the window partway through
 * a test shows what follows the new shape. After a change of window or scrolling, frames() runs
 * before the next reading. Positions are in canvas units with y growing upward, on a canvas that
 * starts at 1280 x 720.
 */
#include "engine/canvas/hit_test.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/rich_text.h"
#include "engine/canvas/scroll_view.h"
#include "engine/platform/screen.h"
#include "support/game_test.h"

namespace {

class CanvasLayout : public GameTest {
protected:
    void stageCanvas(const std::string& children) {
        stage("- {name: Canvas, components: {Canvas: {}}, children: [" + children + "]}");
    }
    static void widenScreen() { service<Screen>().setWindowSize({2400, 1080}); }  // 1600 x 720 on the canvas
};

TEST_F(CanvasLayout, RectsKeepTheirPlaceWhenTheWindowChangesShape) {
    // The pivot follows the anchor unless given: top_left puts the centre at (100 + 10, 720 - 30 -
    // 20) = (110, 670), while a centred pivot on the right edge gives x = 1280 + 10. Stretching
    // takes what the margins leave, 1600 - 100 - 20 = 1480.
    const struct {
        std::string rect;
        Vec2 center, centerWhenWide, sizeWhenWide;
    } cases[] = {
        {"{size: [200, 60]}", {650, 340}, {810, 340}, {200, 60}},
        {"{size: [200, 60], anchor: top_left}", {110, 670}, {110, 670}, {200, 60}},
        {"{size: [200, 60], anchor: right, pivot: center}", {1290, 340}, {1610, 340}, {200, 60}},
        {"{size: [0, 60], anchor: bottom, stretch: x, margins: [100, 0, 20, 0]}", {690, 10}, {850, 10}, {1480, 60}},
        {"{stretch: both, margins: 10}", {650, 340}, {810, 340}, {1580, 700}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rect);
        // The previous case left the window wide, so each case has to set it back before staging.
        service<Screen>().setWindowSize({1280, 720});
        stageCanvas("{name: Group, children: [{name: Box, at: [10, -20], components: {Rect: " + c.rect + "}}]}");
        EXPECT_EQ(centerOf(named("Box")), c.center);
        widenScreen();
        frames();
        EXPECT_EQ(centerOf(named("Box")), c.centerWhenWide);
        EXPECT_EQ(areaOf(named("Box")).size(), c.sizeWhenWide);
    }
}

TEST_F(CanvasLayout, APositionSetByCodeSurvivesShowingCloningAndResizing) {
    stageCanvas("{name: Box, shown: false, components: {Rect: {anchor: bottom_right}}}");
    SceneObject& box = named("Box");
    box.setLocalPosition({500, -130, 0});
    box.show();
    SceneObject& copy = clone(box, box.parent());
    frames(2);
    EXPECT_EQ(box.localPosition(), Vec3(500, -130, 0));
    EXPECT_EQ(copy.localPosition(), Vec3(500, -130, 0));

    // The canvas grows by 320 in width only, so the right edge moves 160 away from the centre: x
    // goes from 500 to 660 and y stays.
    widenScreen();
    frames();
    EXPECT_EQ(box.localPosition(), Vec3(660, -130, 0));
}

TEST_F(CanvasLayout, AGridSkipsHiddenEntriesAndScrollsByItsBar) {
    stageCanvas(R"(
        {name: View, components: {Rect: {size: [300, 100]}, ScrollView: {content: ./Content, bar: ../Bar}}, children: [
          {name: Content, components: {Rect: {}, ListLayout: {lanes: 2, spacing: 10, padding: 5}}, children: [
            {name: Hidden, shown: false, components: {Rect: {}}},
            {name: Entry, components: {Rect: {size: [80, 50]}}, repeat: {count: 7, step: [0, 0]}}]}]},
        {name: Bar, components: {Rect: {}, ScrollBar: {}}})");
    const SceneObject& content = named("Content");
    frames();
    // Seven shown entries in two lanes make four rows: 4 * 50 + 3 * 10 + 2 * 5 = 240. The hidden
    // child takes no cell.
    EXPECT_EQ(areaOf(content).size().y, 240);
    EXPECT_EQ(centerOf(content.child(1)), Vec2(595, 380));
    EXPECT_EQ(centerOf(content.child(4)), Vec2(685, 320));

    // A value of 1 scrolls to the end, by 240 - 100 = 140, which lifts the last row from y = 200
    // to 340.
    the<ScrollBar>().setValue(1);
    frames();
    EXPECT_EQ(centerOf(content.child(7)), Vec2(595, 340));

    // Revealing centres the entry in the view: its row lies at y = 320 unscrolled, so the content
    // ends up scrolled by 40.
    the<ScrollView>().reveal(content.child(3));
    frames();
    EXPECT_NEAR(centerOf(content.child(3)).y, 360, 0.01f);
}

TEST_F(CanvasLayout, ColourTagsTintLettersAndOtherBracketsAreText) {
    // Tag names match in either case, "<3>" stays as three letters, and a tag left open colours
    // the rest of the text.
    const std::vector<Letter> letters = lettersOf("<Color=#ff0000>金</COLOR><3><color=gold>x");
    ASSERT_EQ(letters.size(), 5u);
    EXPECT_EQ(letters[0].code, U'金');
    EXPECT_EQ(letters[0].color, kRed);
    EXPECT_EQ(letters[1].code, U'<');
    EXPECT_FALSE(letters[1].color);
    EXPECT_EQ(letters[4].color, content().palette().at("gold"));
}

}  // namespace
