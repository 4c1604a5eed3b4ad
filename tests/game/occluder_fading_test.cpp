#include <array>

#include "engine/render/figure.h"
#include "engine/render/model_renderer.h"
#include "game/core/game_manager.h"
#include "support/game_test.h"

namespace {

constexpr Color kWallColor{0, 0, 1, 1};

/// A blue wall stands aside, ready to be put between the hero and the given camera.
class OccluderFading : public GameTest {
protected:
    void stageCamera(const std::string& camera, const std::string& more = "") {
        stage(R"(
- {name: Hero, tag: Player, components: {CapsuleCollider: {}}}
- name: Wall
  at: [50, 0, -2]
  components:
    BoxCollider: {size: [4, 12, 0.5]}
    ModelRenderer: {model: [{box: [4, 12, 0.5]}], material: {color: "#0000ff", shading: Unlit}}
- )" + camera +
              "\n" + more);
        GameManager::Instance().player = named("Hero");
        frames(2);
    }

    static void setInTheWay(bool blocks) { named("Wall").setPosition({blocks ? 0 : 50, 0, -2}); }
    static const Material& wall() { return named("Wall").get<ModelRenderer>().material; }
};

TEST_F(OccluderFading, TheOrbitCamerasSightLineFadesAWallAwayAndBack) {
    stageCamera("{use: templates/cameras/orbit}");
    setInTheWay(true);
    frames(3);
    EXPECT_GT(wall().opacity(), 0);
    EXPECT_LT(wall().opacity(), 1);
    frames(5);
    EXPECT_EQ(wall().opacity(), 0) << "within a few frames";

    setInTheWay(false);
    frames(3);
    setInTheWay(true);
    seconds(0.5f);
    EXPECT_EQ(wall().opacity(), 0) << "back in the way in mid-fade";

    setInTheWay(false);
    seconds(0.2f);
    EXPECT_EQ(wall().color, kWallColor);
    EXPECT_EQ(wall().blend, Blend::Opaque);
}

TEST_F(OccluderFading, TheRayKeepsAWallSeeThroughAndGivesItsOwnColourBack) {
    stageCamera("{name: Eye, at: [0, 0, -5], components: {CollisionHandling: {player_Transform: ^Hero}}}");
    setInTheWay(true);
    frames(10);
    EXPECT_FLOAT_EQ(wall().opacity(), 0.4f);
    setInTheWay(false);
    frames(5);
    EXPECT_EQ(wall().color, kWallColor);
    EXPECT_EQ(wall().blend, Blend::Opaque);

    setInTheWay(true);
    for (const auto& [name, fades] : {std::pair{"Cube", false}, {"Plane", false}, {"Cube (1)", true}}) {
        SceneObject& renamed = named("Wall");
        renamed.setName(name);
        frames();
        renamed.setName("Wall");
        EXPECT_EQ(wall().opacity() < 1, fades) << name;
    }
    named("Wall").remove();
    frames(2);
}

TEST_F(OccluderFading, TheScanTurnsRoundInMidFadeAndRestoresTheFirstShading) {
    stageCamera("{name: Eye, at: [0, 0, -5], components: {CameraHideOc: {}}}");
    setInTheWay(true);
    seconds(1);
    EXPECT_NEAR(wall().opacity(), 0.285f, 0.02f);

    setInTheWay(false);
    seconds(0.2f);
    EXPECT_NEAR(wall().opacity(), 0.67f, 0.07f);
    setInTheWay(true);
    seconds(1);
    EXPECT_NEAR(wall().opacity(), 0.285f, 0.02f);

    setInTheWay(false);
    seconds(0.5f);
    EXPECT_EQ(wall().color, kWallColor);
    EXPECT_EQ(wall().shading, Shading::Unlit);

    setInTheWay(true);
    frames(5);
    named("Wall").remove();
    frames(5);
}

/// The follow rig's camera and the orbiting one share one rule.
constexpr std::array kEveryCamera{
    "{name: Eye, at: [0, 1, -5], components: {Camera: {}, CollisionHandling: {player_Transform: ^Hero}}}",
    "{use: templates/cameras/orbit}",
};

TEST_F(OccluderFading, WhatTheHeroClingsToIsDecidedAgainInEveryFrame) {
    for (const char* camera : kEveryCamera) {
        stageCamera(camera);
        // Across the view, a quarter of a metre in front of the hero, as a wall that it climbs is to a camera that
        // looks along it; and then almost two metres in front, where it only hides the hero.
        for (const auto& [inFront, fades] : {std::pair{2.0f, true}, {0.5f, false}, {2.0f, true}}) {
            named("Wall").setPosition({0, 0, -inFront});
            seconds(0.3f);
            EXPECT_EQ(wall().opacity() < 1, fades) << camera << " " << inFront << " m in front";
        }
    }
}

TEST_F(OccluderFading, AnEmptyMechIsFadedWhereItsLookHidesTheHeroOnFoot) {
    for (const char* camera : kEveryCamera) {
        // Its trigger, by which it offers itself, reaches round the hero beside it; and like it, no cast sees it.
        stageCamera(camera, R"(
- name: Mech
  tag: IS
  layer: 2
  at: [50, 0, 0]
  components:
    CapsuleCollider: {trigger: true, radius: 3.2, height: 7}
    ModelRenderer: {model: [{box: [2, 5, 2], on: [0, 0, 0]}]})");
        const Material& mech = named("Mech").get<ModelRenderer>().material;
        for (const auto& [place, fades] : {std::pair{Vec3(0, 0, -2.5f), true}, {Vec3(2.5f, 0, 0), false}}) {
            named("Mech").setPosition(place);
            seconds(0.3f);
            EXPECT_EQ(mech.opacity() < 1, fades) << camera << " " << place.x;
        }
    }
}

TEST_F(OccluderFading, TheCarThatTheHeroDrivesStaysAndWhatHidesOrCrowdsItFades) {
    for (const char* camera : kEveryCamera) {
        // The hero sits in a small car, unseen. A building as broad as the wall stands by.
        stageCamera(camera, R"(
- name: Car
  components:
    BoxCollider: {size: [1.2, 1.2, 2], offset: [0, 0.9, 0]}
    ModelRenderer: {model: [{box: [1.2, 1.2, 2], on: [0, 0.3, 0]}]}
- name: Building
  tag: Building
  at: [50, 0, 0]
  components:
    BoxCollider: {size: [4, 12, 0.5]}
    ModelRenderer: {model: [{box: [4, 12, 0.5]}]})");
        const auto isFaded = [](const char* name) { return named(name).get<ModelRenderer>().material.opacity() < 1; };
        // In front of the car's right side, clear of the line to its middle, either fades. Close to the eye, on the
        // right of the picture and beside the car, only what stands about in the street does.
        for (const auto& [place, buildingFades] : {std::pair{Vec3(2.1f, 0, -2), true}, {Vec3(3.5f, 0, -2.5f), false}}) {
            for (const auto& [piece, fades] : {std::pair{"Wall", true}, {"Building", buildingFades}}) {
                named(piece).setPosition(place);
                seconds(0.3f);
                EXPECT_EQ(isFaded(piece), fades) << camera << " " << piece << " at " << place.x;
                named(piece).setPosition({50, 0, 0});
            }
        }
        EXPECT_FALSE(isFaded("Car")) << camera;
    }
}

/// Scenery beside the straight line from the hero to the camera that still hides part of what the player watches.
class OccludingPart : public GameTest {
protected:
    static constexpr const char* kModelMech =
        "{name: Mech, components: {ModelRenderer: {model: [{box: [2, 5, 2], on: [0, 0, 0]}]}}}";

    /// A hero riding a mech five metres tall, with a pole and a canopy that it passes by.
    void stageCamera(const std::string& camera, const std::string& mech = kModelMech) {
        stage(R"(
- name: Hero
  tag: Player
  components: {CapsuleCollider: {}}
  children:
    - )" + mech +
              R"(
- {name: Pole, at: [50, 0, 0], components: {CapsuleCollider: {radius: 0.1, height: 8}, ModelRenderer: {model: [{box: [0.2, 8, 0.2]}]}}}
- {name: Canopy, at: [50, 0, 0], components: {BoxCollider: {size: 1}, ModelRenderer: {model: [{box: 1}]}}}
- )" + camera);
        GameManager::Instance().player = named("Hero");
        frames(2);
    }

    static bool isFaded(const char* name) { return named(name).get<ModelRenderer>().material.opacity() < 1; }

    /// Puts the piece there and tells whether it is faded once the camera has had half a second to see it.
    bool isFadedAt(const char* name, const Vec3& place) {
        named(name).setPosition(place);
        seconds(0.5f);
        return isFaded(name);
    }
};

TEST_F(OccludingPart, InFrontOfTheTopOfWhatTheHeroRidesIsFaded) {
    // The line from the hero's feet passes well below the canopy, and the line to the mech's top through it. A jointed
    // mech counts as it stands, not with the room that its limbs may swing out into.
    const std::string jointedMech =
        "{name: Mech, components: {Figure: {parts: {Hull: [{box: [2, 5, 2], on: [0, 0, 0]}]}}}, "
        "children: [{name: Hull}]}";
    for (const std::string& mech : {std::string(kModelMech), jointedMech}) {
        stageCamera("{name: Eye, at: [0, 1, -8], components: {CollisionHandling: {player_Transform: ^Hero}}}", mech);
        EXPECT_TRUE(isFadedAt("Canopy", {0, 3.5f, -3})) << mech;
        EXPECT_EQ(named("Mech").get<Renderer>().material.opacity(), 1) << mech;
        EXPECT_FALSE(isFadedAt("Canopy", {0, 4, -5})) << "above the view of the mech " << mech;
    }
}

TEST_F(OccludingPart, APoleThatHidesAnEdgeOfTheHeroFromTheOrbitCameraIsFaded) {
    stageCamera("{use: templates/cameras/orbit}");
    // A third of a metre aside, a metre in front of the hero.
    EXPECT_TRUE(isFadedAt("Pole", {0.35f, 0, -1}));
    EXPECT_FALSE(isFadedAt("Pole", {3, 0, -1})) << "well aside";
}

TEST_F(OccludingPart, TheWallThatTheHeroClimbsStaysWhereTheOrbitCameraSeesItAtASlant) {
    stageCamera("{use: templates/cameras/orbit}");
    // Its face a third of a metre beside the hero, along the view.
    named("Canopy").setLocalScale({1, 4, 20});
    EXPECT_FALSE(isFadedAt("Canopy", {0.85f, 2, 0}));
}

}  // namespace
