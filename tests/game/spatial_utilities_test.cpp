/*
 * Checks the helpers that turn objects, place screen markers, sample curves, test triangles and
 * draw debug circles. The fixture stages a camera, a turret and a target; each test places what it
 * needs, calls static helpers and compares results, often within a tolerance because rotations and
 * projections round.
 */
#include "engine/camera/camera.h"
#include "engine/render/debug_drawing.h"
#include "game/util/facing.h"
#include "game/util/geometry.h"
#include "game/util/layout_drawing.h"
#include "game/util/screen_markers.h"
#include "support/game_test.h"

namespace {

class SpatialUtilitiesTest : public GameTest {
protected:
    SpatialUtilitiesTest() {
        stage("[{name: Eye, tag: MainCamera, components: {Camera: {}}}, {name: Turret}, {name: Target}]");
    }

    /// Puts the target where the camera sees it at that viewport point.
    SceneObject& targetAt(const Vec3& view) {
        named("Target").setPosition(mainCamera()->fromViewport(view));
        return named("Target");
    }
};

TEST_F(SpatialUtilitiesTest, FacingKeepsOnlyTheHeading) {
    SceneObject& turret = named("Turret");
    named("Target").setPosition({5, 9, 0});
    // Halfway through the half-second turn, pitch 20 has become 10, roll 10 has become 5 and yaw
    // is 45 of 90. The target's height of 9 adds no pitch.
    turret.setAngles({20, 0, 10});
    Tools::PosSwich::RotationAt(turret, named("Target"), 0.5f);
    seconds(0.25f);
    EXPECT_LT(distance(turret.angles(), Vec3(10, 45, 5)), 0.01);
    seconds(0.25f);
    Tools::PosSwich::RotationAt(turret, Vec3(0, -4, -1));
    EXPECT_LT(distance(turret.forward(), -kForward), 1e-4);
    // There is no heading from an object to itself, so the turret keeps its last one.
    Tools::PosSwich::RotationAt(turret, turret);
    EXPECT_LT(distance(turret.forward(), -kForward), 1e-4);
}

TEST_F(SpatialUtilitiesTest, TrackingTakesTwoSecondsAndReplacesTheLastTurn) {
    SceneObject& turret = named("Turret");
    turret.setAngles({0, 5, 0});
    named("Target").setPosition(fromYaw(355) * kForward);
    Tween first, second;
    EXPECT_NEAR(Tools::PosSwich::RotationYAt(turret, named("Target"), 0.1f, first), 350, 0.01);
    Tools::PosSwich::RotationYAt(turret, named("Target"), 10, second);
    EXPECT_FALSE(first.running());
    seconds(1.5f);
    // The turn takes the short way over two seconds although 10 was passed: 5 - 10 * 1.5 / 2 =
    // -2.5, which reads as 357.5.
    EXPECT_NEAR(turret.angles().y, 357.5, 0.01);
}

TEST_F(SpatialUtilitiesTest, MarkersFollowTheirRules) {
    // Offsets count from the middle of 1280 x 720. View (0.75, 0.25) gives (320, -180), and the
    // lock sits 50 higher at -130. The arrow stays zero until the point nears or passes the edge;
    // 1.5 is held at 640, and a point behind the camera flips sides, so -2 gives +640.
    const struct {
        Vec3 view;
        Vec2 lock;
        Vec2 arrow;
    } cases[] = {
        {{0.5f, 0.5f, 10}, {0, 50}, {0, 0}},     {{0.75f, 0.25f, 10}, {320, -130}, {0, 0}},
        {{0.95f, 0.5f, 10}, {0, 0}, {576, 0}},   {{0.5f, 0.05f, 10}, {0, 0}, {0, -324}},
        {{1.5f, 0.75f, 10}, {0, 0}, {640, 180}}, {{0.6f, 0.5f, -10}, {0, 0}, {0, 0}},
        {{-2, 0.5f, -10}, {0, 0}, {640, 0}},
    };
    for (const auto& [view, lock, arrow] : cases) {
        SCOPED_TRACE(view.x);
        EXPECT_LT(distance(Position3DTo2D::Reposition(targetAt(view), {}, {0.2f, 0.2f}, 100), lock), 0.1);
        EXPECT_LT(distance(Position3DTo2D::Reposition(targetAt(view)), arrow), 0.1);
    }
    EXPECT_EQ(Position3DTo2D::Reposition(Ref<SceneObject>()), Vec2(0));
    EXPECT_EQ(Tools::PositionWordToScence::Reposition(targetAt({1.1f, 0.5f, 10})), Vec2(0));
}

TEST_F(SpatialUtilitiesTest, AnArrowPointsItsRightAxisAndStaysFlat) {
    for (const Vec3& direction : {kUp, -kRight, normalized(Vec3(-1, -1, 0))}) {
        named("Target").setPosition(direction * 300.0f);
        Position3DTo2D::RotateLookAt(named("Turret"), named("Target"));
        EXPECT_LT(distance(named("Turret").right(), direction), 1e-4);
        EXPECT_NEAR(std::abs(named("Turret").forward().z), 1, 1e-4);
    }
}

TEST_F(SpatialUtilitiesTest, CurvesAndTriangles) {
    const List<Vec3> curve = BezierUtils::GetBeizerList({0, 0, 0}, {4, 8, 0}, {8, 0, 0}, 4);
    ASSERT_EQ(curve.count(), 5);
    // The middle of the curve is half the control point plus a quarter of each end.
    EXPECT_EQ(curve[2], Vec3(4, 4, 0));
    EXPECT_EQ(curve[4], Vec3(8, 0, 0));
    EXPECT_EQ(BezierUtils::GetBeizerList(kUp, {}, {}, 0), List<Vec3>{kUp});

    EXPECT_TRUE(ToolGs::IsPointInsideTriangle(kRight, {}, kRight, kUp));
    EXPECT_TRUE(ToolGs::IsPointInsideTriangle({0.2f, 0.2f, 7}, {}, kRight, kUp));
    EXPECT_FALSE(ToolGs::IsPointInsideTriangle({0.6f, 0.6f, 0}, {}, kRight, kUp));
    // These corners lie on one line, so even a point on that line is not inside.
    EXPECT_FALSE(ToolGs::IsPointInsideTriangle(kRight, {}, kRight, kRight * 2.0f));
}

TEST_F(SpatialUtilitiesTest, ACircleClosesAndLeavesTheDrawingAsItWas) {
    debugDrawing().enabled = true;
    named("Target").setPosition({0, 3, 0});
    DrawLineTool::DrawCircle(named("Target"), kRed, 2, 0.1f);
    // 2 * pi / 0.1 is 62.8, so 62 full steps and one closing line make 63.
    ASSERT_EQ(debugDrawing().lines().size(), 63u);
    EXPECT_EQ(debugDrawing().lines().back().to, Vec3(2, 3, 0));
    DrawLineTool::DrawCircle(named("Target"), kRed, 2, -1);
    EXPECT_EQ(debugDrawing().color, kWhite);
    EXPECT_EQ(debugDrawing().matrix, Mat4(1));
}

}  // namespace
