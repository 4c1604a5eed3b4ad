/*
 * Drives PlayerCtrl by calling Move directly and comparing the hero's position before and after,
 * so a step's effect is read without running a frame. The stick's values are thus exact, although
 * a joystick is staged for the mover to refer to. The tests cover walking, facing a locked target,
 * climbing, falling and flight, with flags set on the mover or the shared GameManager where a mode
 * is needed.
 */
#include "game/world/first_generation/hero/plain_mover.h"

#include "engine/physics/character.h"
#include "game/core/game_manager.h"
#include "support/game_test.h"

namespace {

using Modularity::PlayerCtrl;

/// The camera stands still, looking along +z.
class PlainMover : public GameTest {
protected:
    // The text in more is appended to the scene's top-level list, so it must hold whole entries
    // that start at the left margin.
    void stageHero(const std::string& more = "") {
        stage(R"(
- {components: {BoxCollider: {size: [200, 4, 200], offset: [0, -2, 0]}}}
- {use: templates/ui/canvas, children: [{name: Stick, use: templates/ui/joystick}]}
- name: Hero
  components:
    Character: {offset: [0, 1, 0], stepHeight: 0.6}
    Body: {}
    Modularity.PlayerCtrl: {joystick: ^Stick}
- name: Eye
  tag: MainCamera
  components: {Camera: {}, BaseMonoManager.CameraSpece.CameraFollow: {enabled: false}}
  children: [{name: Ahead}]
)" + more);
        frames(2);
    }
    static PlayerCtrl& mover() { return the<PlayerCtrl>(); }
    static SceneObject& hero() { return *GameManager::Instance().player; }
    static Vec3 step(float x, float y) {
        const Vec3 from = hero().position();
        mover().Move({x, y, 0});
        return hero().position() - from;
    }
};

TEST_F(PlainMover, ItNeedsBothAxesAndKeepsFacingALockedTarget) {
    stageHero();
    EXPECT_EQ(step(0, 1), Vec3(0));
    EXPECT_EQ(step(1, 0), Vec3(0));
    EXPECT_LT(distance(step(0.6f, 0.6f), Vec3(0.25f, 0, 0.25f)), 0.03f);
    EXPECT_NEAR(hero().angles().y, 45, 0.1f);

    GameManager::Instance().isLoackEnemy = true;
    // Eye stands at the origin and the hero has moved towards +x and +z, so facing the target
    // means looking back along both axes: 180 + 45 = 225 degrees, although the step still goes
    // towards 45.
    GameManager::Instance().outPos = named("Eye");
    mover().IsFire();
    step(0.6f, 0.6f);
    EXPECT_NEAR(hero().angles().y, 225, 0.1f);
}

TEST_F(PlainMover, AStepMayLiftItByNoMoreThanFourTenths) {
    // Both ledges are below the Character's own stepHeight of 0.6, so the refusal at 0.55 shows
    // that the mover sets a tighter limit.
    for (const auto& [ledge, climbs] : {std::pair{0.3f, true}, {0.55f, false}}) {
        stageHero(fmt::format("- {{at: [0, 0, 3], components: {{BoxCollider: {{size: [9, {}, 4], standing: true}}}}}}",
                              ledge));
        mover().speed = 30;
        step(0.01f, 0.01f);
        // The ledge's front is at z = 1, so this step goes nearly straight at it. The 0.01 is
        // there because a stick with one axis at zero does not move the hero.
        EXPECT_NEAR(step(0.01f, 1).y, climbs ? ledge : 0, 0.03f);
    }
}

TEST_F(PlainMover, ItIgnoresTheStickUntilItHasFallenToTheGround) {
    stageHero();
    hero().setPosition({0, 3, 0});
    // Frames must run before the stick is tried, so that the mover can notice that it is in the
    // air.
    frames();
    EXPECT_EQ(step(1, 1), Vec3(0));
    EXPECT_TRUE(runUntil([] { return !mover().fallDown; }, 1));
    EXPECT_LE(hero().position().y, 0.5f);
    EXPECT_NE(step(1, 1), Vec3(0));
}

TEST_F(PlainMover, InFlightTheCamerasPitchTakesItUpAndDown) {
    stageHero();
    mover().isFly = true;
    mover().speed = 1;
    mover().OnFitFlyClick();
    seconds(0.3f);
    EXPECT_NEAR(hero().position().y, 1, 0.01f);
    // Each case gives the height of Ahead below the camera, whether freeY holds the height, and
    // the sign of the climb. A step changes the height by a sixth of a unit, so the hero goes up,
    // down, down again and then stays level.
    const std::tuple<float, bool, int> cases[] = {{-1, false, 1}, {-2, false, -1}, {-3, false, -1}, {-1, true, 0}};
    for (const auto& [look, holdsHeight, way] : cases) {
        named("Eye/Ahead").setLocalPosition(kUp * look);
        mover().freeY = holdsHeight;
        EXPECT_NEAR(step(0.7f, 0.5f).y, way / 6.0f, 0.01f) << look;
    }
    EXPECT_NEAR(hero().localAngles().x, 35, 0.1f);
    // The lean of 35 degrees belongs to the step: once frames pass without another Move, it is
    // gone.
    frames();
    EXPECT_NEAR(hero().localAngles().x, 0, 0.1f);
}

}  // namespace
