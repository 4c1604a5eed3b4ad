#include "engine/render/model_renderer.h"
#include "game/core/game_manager.h"
#include "support/game_test.h"

namespace {

constexpr Color kWallColor{0, 0, 1, 1};

/// A blue wall stands aside, ready to be put between the hero and the given camera.
class OccluderFading : public GameTest {
protected:
    void stageCamera(const std::string& camera) {
        stage(R"(
- {name: Hero, tag: Player, components: {CapsuleCollider: {}}}
- name: Wall
  at: [50, 0, -2]
  components:
    BoxCollider: {size: [4, 12, 0.5]}
    ModelRenderer: {model: [{box: [4, 12, 0.5]}], material: {color: "#0000ff", shading: Unlit}}
- )" + camera);
        GameManager::Instance().player = named("Hero");
        frames(2);
    }

    static void setInTheWay(bool blocks) { named("Wall").setPosition({blocks ? 0 : 50, 0, -2}); }
    static const Material& wall() { return named("Wall").get<ModelRenderer>().material; }
};

TEST_F(OccluderFading, TheOrbitCamerasSightLineFadesAWallAwayAndBack) {
    stageCamera("{use: templates/cameras/orbit}");
    setInTheWay(true);
    seconds(0.2f);
    EXPECT_GT(wall().opacity(), 0);
    EXPECT_LT(wall().opacity(), 1);
    seconds(0.3f);
    EXPECT_EQ(wall().opacity(), 0);

    setInTheWay(false);
    seconds(0.2f);
    setInTheWay(true);
    seconds(0.5f);
    EXPECT_EQ(wall().opacity(), 0) << "back in the way in mid-fade";

    setInTheWay(false);
    seconds(0.5f);
    EXPECT_EQ(wall().color, kWallColor);
    EXPECT_EQ(wall().blend, Blend::Opaque);
}

TEST_F(OccluderFading, TheRayKeepsAWallSeeThroughAndGivesItsOwnColourBack) {
    stageCamera("{name: Eye, at: [0, 0, -5], components: {CollisionHandling: {player_Transform: ^Hero}}}");
    setInTheWay(true);
    frames(10);
    EXPECT_FLOAT_EQ(wall().opacity(), 0.4f);
    setInTheWay(false);
    frames();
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

/// Scenery beside the straight line from the hero to the camera that still hides part of what the player watches.
class OccludingPart : public GameTest {
protected:
    /// A hero riding a mech five metres tall, with a pole and a canopy that it passes by.
    void stageCamera(const std::string& camera) {
        stage(R"(
- name: Hero
  tag: Player
  components: {CapsuleCollider: {}}
  children:
    - {name: Mech, components: {ModelRenderer: {model: [{box: [2, 5, 2], on: [0, 0, 0]}]}}}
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
    // The line from the hero's feet passes well below the canopy, and the line to the mech's top through it.
    stageCamera("{name: Eye, at: [0, 1, -8], components: {CollisionHandling: {player_Transform: ^Hero}}}");
    EXPECT_TRUE(isFadedAt("Canopy", {0, 3.5f, -3}));
    EXPECT_FALSE(isFaded("Mech"));
    EXPECT_FALSE(isFadedAt("Canopy", {0, 7, -3})) << "above the view of the mech";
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
