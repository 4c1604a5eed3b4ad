/*
 * Tests the camera's projection, the seen and unseen calls, and the rig that moves a camera after
 * its target. Each test stages a small scene and compares the outcome with worked-out values,
 * positions within the 0.02 of EXPECT_CLOSE. Screen points are those of a view 1280 by 720 with y
 * upward.
 */
#include "engine/camera/camera.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera_rig.h"
#include "engine/render/renderer.h"
#include "support/game_test.h"

namespace {

using Cameras = GameTest;

struct Sighting : Component {
    std::string story;

    void onSeen() override { story += "seen "; }
    void onUnseen() override { story += "unseen "; }
};

#define EXPECT_CLOSE(a, b) EXPECT_LT(distance(a, b), 0.02f)

TEST_F(Cameras, TheMainOneProjectsBothWaysEvenWhileDisabled) {
    stage(
        "[{name: Eye, tag: MainCamera, at: [0, 2, 0], turn: 90, components: {Camera: {fieldOfView: 90, enabled: "
        "false}}}]");
    const Camera& camera = *mainCamera();
    const Vec3 upAndRight(10, 7, -10);
    // Facing along x, the point is 10 deep, 5 up and 10 to the right. A 90 degree view reaches 10
    // up at that depth, so x = 640 + 360 and y = 360 + 180.
    EXPECT_CLOSE(camera.toScreen(upAndRight), Vec3(1000, 540, 10));
    EXPECT_CLOSE(camera.fromScreen({1000, 540, 10}), upAndRight);
    EXPECT_CLOSE(camera.rayThrough({1000, 540}).direction, normalized(upAndRight - Vec3(0, 2, 0)));
    // A point behind the camera comes out mirrored, with a negative depth: y is 0.5 - 0.25 = 0.25.
    EXPECT_CLOSE(camera.toViewport({-10, 7, 0}), Vec3(0.5f, 0.25f, -10));
    EXPECT_FALSE(screenCamera());
}

TEST_F(Cameras, AnObjectIsToldOnceEachTimeItEntersOrLeavesTheView) {
    define<Sighting>();
    stage(R"(
        - {name: Eye, components: {Camera: {hiddenLayers: [5]}}}
        - {name: Crate, at: [0, 0, 10], components: {ModelRenderer: {model: [{box: 1}]}}})");
    SceneObject& crate = named("Crate");
    crate.hide();
    Sighting& sighting = crate.add<Sighting>();
    // Makes one change and returns just the calls that it caused, so a repeated call would show up
    // in the text.
    const auto after = [&](const std::function<void()>& change) {
        change();
        frames(2);
        return std::exchange(sighting.story, {});
    };
    EXPECT_EQ(after([&] { crate.show(); }), "seen ");
    EXPECT_EQ(after([&] { crate.setPosition({30, 0, 10}); }), "unseen ");
    EXPECT_EQ(after([&] { named("Eye").face(crate.position()); }), "seen ");
    EXPECT_EQ(after([&] { crate.setLayer(5); }), "unseen ");
    EXPECT_EQ(after([&] { crate.setLayer(0); }), "seen ");
    EXPECT_EQ(after([&] { crate.get<Renderer>().setEnabled(false); }), "unseen ");
}

TEST_F(Cameras, ARigEasesAfterItsTargetAndStaysInFrontOfAWall) {
    stage(R"(
        - {name: Target, at: [0, 2, 0]}
        - {name: Wall, layer: 8, at: [-4, 0, 0], components: {BoxCollider: {size: [2, 20, 20]}}}
        - {name: Eye, components: {Camera: {}, CameraRig: {target: /Target, shot: {fieldOfView: 40}}}})");
    SceneObject& eye = named("Eye");
    frames();
    EXPECT_CLOSE(eye.position(), Vec3(0, 2, -6));
    EXPECT_EQ(the<Camera>().fieldOfView, 40);

    named("Target").setAngles({0, 90, 0});
    frames();
    // One frame after the turn the rig must still be on its way.
    EXPECT_GT(angleBetween(eye.forward(), kRight), 10);
    seconds(3);
    // The rig wants x = -6, but the wall spans -5 to -3, so it stops 0.4 in front of the near
    // face.
    EXPECT_CLOSE(eye.position(), Vec3(-2.6f, 2, 0));
    EXPECT_CLOSE(eye.forward(), kRight);

    named("Wall").hide();
    seconds(3);
    EXPECT_CLOSE(eye.position(), Vec3(-6, 2, 0));
}

TEST_F(Cameras, ARigBlendsToTheShotOfTheAnimatorsState) {
    stage(R"(
        - name: Hero
          use: models/figures/rig
          components:
            Animator: {graph: {states: {Idle: {clip: animations/figure/idle}, Fly: {clip: animations/figure/fly}}}}
        - name: Eye
          components:
            Camera: {}
            CameraRig: {target: /Hero, animator: /Hero, blendTime: 1, shots: {Fly: {offset: [0, 0, -10], fieldOfView: 80}}})");
    frames();
    the<Animator>().play("Fly");
    seconds(0.5f);
    // Half the blend time has passed: halfway from the usual -6 to -10, and from 60 to 80 degrees.
    EXPECT_CLOSE(named("Eye").position(), Vec3(0, 0, -8));
    EXPECT_NEAR(the<Camera>().fieldOfView, 70, 0.1f);
}

}  // namespace
