/*
 * Checks three camera components by staging a hero and an eye, stepping frames and comparing
 * positions and angles. The fixture registers the hero as GameManager's player. The tests then
 * either call CameraRotate() with a drag or let frames() move the camera by itself.
 */
#include "engine/camera/camera.h"
#include "game/camera/follow_target.h"
#include "game/camera/orbit_camera.h"
#include "game/core/game_manager.h"
#include "support/game_test.h"

namespace {

class GameCameras : public GameTest {
protected:
    // The hero can be registered only after stage(), because named() looks it up in the staged
    // scene.
    void stageWithHero(const std::string& objects) {
        stage("- {name: Hero}\n" + objects);
        GameManager::Instance().player = named("Hero");
    }

    LensrigFloowTarget& stageFollowTarget() {
        stageWithHero(R"(
- {name: Eye, tag: MainCamera, components: {Camera: {fieldOfView: 60}}}
- name: Target
  components: {BaseMonoManager.CameraSpece.LensrigFloowTarget: {disPlayer: [0, 1, 0], disIS: [0, 5, 0], isReverse: -1}}
)");
        return the<LensrigFloowTarget>();
    }
};

TEST_F(GameCameras, DragsTurnTheViewAndEaseTheLens) {
    // A drag of 0.19 does nothing, while 0.2 turns. Yaw follows at 4.5 degrees per unit, so 0.2
    // gives 0.9, but at 0.5 per unit under the laser, giving 0.1. Pitch runs against the drag and
    // stops at 20 degrees either way.
    const struct {
        Vec2 drag;
        bool laser;
        float yaw, pitch, lens;
    } cases[] = {
        {{0.19f, 0.19f}, false, 0, 0, 57}, {{0.2f, -3}, false, 0.9f, 3, 57}, {{0.2f, 0}, true, 0.1f, 0, 57},
        {{0, 500}, false, 0, -20, 56},     {{0, -500}, false, 0, 20, 57},
    };
    for (const auto& c : cases) {
        LensrigFloowTarget& target = stageFollowTarget();
        GameManager::Instance().isLayzer = c.laser;
        target.CameraRotate(c.drag);
        // Compared as a difference between angles, since -20 and 340 degrees are the same
        // direction.
        EXPECT_NEAR(angleDifference(target.object().angles().y, c.yaw), 0, 1e-3f);
        EXPECT_NEAR(angleDifference(target.object().angles().x, c.pitch), 0, 1e-3f);
        EXPECT_FLOAT_EQ(mainCamera()->fieldOfView, c.lens);
    }
}

TEST_F(GameCameras, TheHeroTurnsWithTheViewOnlyInTheMechOrUnderTheLaser) {
    LensrigFloowTarget& target = stageFollowTarget();
    // A drag of 10 turns the view by 45 degrees. The hero stays at 0 until isdrive is set, and
    // then takes over the whole 45.
    target.CameraRotate({10, 0});
    frames();
    EXPECT_EQ(named("Hero").angles().y, 0);
    EXPECT_EQ(target.object().position().y, 1);

    GameManager::Instance().isdrive = true;
    frames();
    EXPECT_NEAR(named("Hero").angles().y, 45, 0.01f);
    EXPECT_EQ(target.object().position().y, 5);

    GameManager::Instance().isdrive = false;
    GameManager::Instance().isLayzer = true;
    // Under the laser the same drag adds 5 degrees, and the hero has turned to 50 without a frame
    // in between.
    target.CameraRotate({10, 0});
    EXPECT_NEAR(named("Hero").angles().y, 50, 0.01f);
}

TEST_F(GameCameras, TheOrbitGlidesFromAfarAndSnapsFromNearby) {
    stageWithHero(R"(
- name: Eye
  at: [0, 1.5, -22.25]
  components: {BaseMonoManager.CameraSpece.CameraFollow: {fllowTarget: ^Hero, fllowTime: 0.5}}
  children: [{name: BloodFile}]
)");
    // The eye starts 20.25 units from its place at z -2 and glides half a unit. The next frame
    // finds it 19.75 away and puts it there at once, so the limit lies between the two.
    frames();
    EXPECT_FLOAT_EQ(named("Eye").position().z, -21.75f);
    frames();
    EXPECT_EQ(named("Eye").position(), Vec3(0, 1.5f, -2));
    EXPECT_FLOAT_EQ(named("Eye/BloodFile").localScale().z, -95 * 2.5f);

    named("Hero").remove();
    frames(2);  // Without a hero it only waits.
}

TEST_F(GameCameras, TheTrailingCameraClosesATenthOfItsGapEachFrame) {
    stageWithHero("- {name: Eye, at: [0, 5, -5], components: {CameraFloow: {}}}");
    frames();
    named("Hero").setPosition({10, 0, 0});
    // The gap is 10 units: the first frame closes 1 and the second a tenth of the remaining 9,
    // which makes 1.9.
    frames(2);
    EXPECT_NEAR(distance(named("Eye").position(), Vec3(1.9f, 5, -5)), 0, 1e-4f);
}

}  // namespace
