#include "engine/render/display.h"

#include <SDL2/SDL_image.h>

#include <stdexcept>

#include "engine/camera/camera.h"
#include "engine/canvas/image.h"
#include "engine/platform/screen.h"
#include "engine/render/atmosphere.h"
#include "engine/render/renderer.h"
#include "support/game_test.h"

namespace {

class Picture : public GameTest {
protected:
    Picture() { service<Screen>().setWindowSize({320, 180}); }

    /// The colour of the next frame where the main camera shows that point.
    Vec3 colorAt(const Vec3& worldPoint) {
        frames();
        const std::filesystem::path file = options.dataFolder / "picture.png";
        std::filesystem::create_directories(options.dataFolder);
        display_.saveScreenshot(file);
        const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> image(IMG_Load(file.c_str()), SDL_FreeSurface);
        const Vec3 point = mainCamera()->toViewport(worldPoint);
        const glm::ivec2 at(point.x * image->w, (1 - point.y) * image->h);
        const auto* pixel =
            static_cast<Uint8*>(image->pixels) + at.y * image->pitch + at.x * image->format->BytesPerPixel;
        return Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    }

    /// A crate above a floor, seen from straight above, in a sun 45 degrees high that shines toward `sunYaw`.
    void stageCrateInSun(float sunYaw, float eyeHeight, const Vec3& crate, const std::string& others = "") {
        stage(R"(
            - {name: Air, components: {Atmosphere: {}}}
            - {name: Eye, tag: MainCamera, turn: [90, 0, 0], components: {Camera: {}}}
            - {name: Floor, components: {ModelRenderer: {model: [{tile: 100}]}}}
            - {name: Crate, components: {ModelRenderer: {model: [{box: 2}]}}})" +
              others);
        named("Air").get<Atmosphere>().sunAngles = {45, sunYaw, 0};
        named("Eye").setPosition({0, eyeHeight, 0});
        named("Crate").setPosition(crate);
    }

    Display display_;
};

TEST_F(Picture, AShadowFollowsWhatCastsItAndGoesWithIt) {
    stageCrateInSun(90, 20, {0, 5, 0});
    const auto isShaded = [&](float z) { return colorAt({5, 0, z}).r < 0.8f; };
    EXPECT_TRUE(isShaded(0));
    EXPECT_FALSE(isShaded(4));
    named("Crate").setPosition({0, 5, 4});
    EXPECT_FALSE(isShaded(0));
    EXPECT_TRUE(isShaded(4));
    named("Crate").hide();
    EXPECT_FALSE(isShaded(4));
}

TEST_F(Picture, ShadowsDrawnAheadOfTheFrameThatShowsThemLeaveNoTraceOfWhereTheCasterWas) {
    stageCrateInSun(90, 20, {0, 5, -4});
    // A frame may show the shadows drawn in the one before, from two copies in turn; each picture below draws anew.
    for (const float z : {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f}) {
        named("Crate").setPosition({0, 5, z});
        frames();
        display_.draw();
    }
    const auto isShaded = [&](float z) { return colorAt({5, 0, z}).r < 0.8f; };
    for (const float z : {-4.0f, -2.0f, 4.0f, 0.0f, 2.0f, 4.0f}) EXPECT_EQ(isShaded(z), z == 4) << "at " << z;
}

TEST_F(Picture, TheFramesWorkedOutWhileAPictureIsDrawnAreDoneWhenItIsAndShowInTheNext) {
    stageCrateInSun(90, 20, {0, 5, -4});
    int passes = 0;
    for (const float z : {-2.0f, 0.0f, 2.0f, 4.0f}) {
        display_.draw([&] {
            named("Crate").setPosition({0, 5, z});
            frames();
            ++passes;
        });
        EXPECT_EQ(passes, static_cast<int>(z + 4) / 2);
    }
    const auto isShaded = [&](float z) { return colorAt({5, 0, z}).r < 0.8f; };
    for (const float z : {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f}) EXPECT_EQ(isShaded(z), z == 4) << "at " << z;
    EXPECT_THROW(display_.draw([] { throw std::runtime_error("broken"); }), std::runtime_error);
    display_.draw();
}

TEST_F(Picture, SceneryKeepsItsShadowWhileTheCameraTravelsAndLosesItWhenHidden) {
    stageCrateInSun(270, 40, {12, 5, 0});
    const auto isShaded = [&] { return colorAt({7, 0, 0}).r < 0.8f; };
    EXPECT_TRUE(isShaded());
    // Far enough that the shadows follow over the next frames, and the crate goes while they do.
    named("Eye").setPosition({-20, 40, 0});
    for (int picture = 0; picture < 8; ++picture) {
        if (picture == 2) named("Crate").hide();
        EXPECT_EQ(isShaded(), picture < 2) << "in picture " << picture;
    }
}

TEST_F(Picture, SceneryKeepsItsShadowInEveryPictureOnceTheShadowsHaveFollowedTheCamera) {
    stageCrateInSun(270, 40, {12, 5, 0});
    const auto isShaded = [&] { return colorAt({7, 0, 0}).r < 0.8f; };
    EXPECT_TRUE(isShaded());
    // The shadows of the new place are drawn over the next frames, into each of the copies that show in turn.
    named("Eye").setPosition({-20, 40, 0});
    for (int picture = 0; picture < 30; ++picture) EXPECT_TRUE(isShaded()) << "in picture " << picture;
}

TEST_F(Picture, SceneryThatIsHiddenForAMomentWhileTheShadowsFollowTheCameraGetsItsShadowBack) {
    // Enough scenery far off that the new place takes several frames, the crate among the first.
    stageCrateInSun(270, 40, {12, 5, 0}, R"(
            - name: Far
              grid: {cell: [4, 4], rows: [bbbbbbbb, bbbbbbbb, bbbbbbbb], legend: {b: [{components: {ModelRenderer: {model: [{box: 1}]}}}]}}
              at: [-60, 0, 30])");
    const auto isShaded = [&] { return colorAt({7, 0, 0}).r < 0.8f; };
    EXPECT_TRUE(isShaded());
    named("Eye").setPosition({-20, 40, 0});
    constexpr int kNewPlaceReady = 15;
    for (int picture = 0; picture < 30; ++picture) {
        if (picture == 1) named("Crate").hide();
        if (picture == 3) named("Crate").show();
        // Until the new place is ready, the crate is new to the old one, and too small to draw as a mover.
        const bool shaded = isShaded();
        EXPECT_TRUE(shaded || picture < kNewPlaceReady) << "in picture " << picture;
    }
}

TEST_F(Picture, ASmallBallShowsInItsPlaceAndColourAndTakesTheShadowThatFallsOnIt) {
    // Red balls some eight pixels across, which are drawn as discs: one in the crate's shadow, one in the sun.
    stageCrateInSun(90, 20, {0, 5, 0}, R"(
            - {name: Shaded, at: [5, 0.5, 0], components: {Particles: {burst: 1, life: 99, size: 1, color: red}}}
            - {name: Sunny, at: [5, 0.5, 4], components: {Particles: {burst: 1, life: 99, size: 1, color: red}}})");
    const Vec3 shaded = colorAt({5, 0.5f, 0});
    const Vec3 sunny = colorAt({5, 0.5f, 4});
    for (const Vec3& ball : {shaded, sunny}) EXPECT_GT(ball.r, ball.g + 0.3f) << ball.r << ", " << ball.g;
    EXPECT_LT(shaded.r, sunny.r - 0.2f);
    // Beside them lies the bare floor.
    const Vec3 floor = colorAt({5, 0, 5});
    EXPECT_LT(std::abs(floor.r - floor.g), 0.1f);
}

TEST_F(Picture, AFigureIsDressedAndFadedByItsMaterial) {
    stage(R"(
        - {name: Eye, tag: MainCamera, at: [0, 0, -5], components: {Camera: {}}}
        - {name: Wall, at: [0, 0, 3], components: {ModelRenderer: {model: [{box: [20, 20, 1], color: black}]}}}
        - name: Body
          components:
            Figure:
              parts: {Chest: [{box: 1, slot: shirt, color: "#0000ff", glow: true}]}
              material: {skin: {shirt: "#ff0000"}}
          children: [{name: Chest, at: [1, 0, 0]}])");
    Material& material = named("Body").get<Renderer>().material;
    const auto shows = [&](const Vec3& color) { return distance(colorAt({1, 0, 0}), color) < 0.02f; };
    EXPECT_TRUE(shows({1, 0, 0}));
    material.skin = nullptr;
    material.color.a = 0.5f;
    EXPECT_TRUE(shows({0, 0, 1}));
    material.blend = Blend::Fade;
    EXPECT_TRUE(shows({0, 0, 0.5f}));
}

TEST_F(Picture, ACamerasPictureShowsFromTheFirstFrameOfItsImage) {
    stage(R"(
        - {name: Eye, tag: MainCamera, at: [0, 0, -5], components: {Camera: {}}}
        - {name: Wall, at: [0, 0, 3], components: {ModelRenderer: {model: [{box: [20, 20, 1], color: black}]}}}
        - {name: Lens, at: [0, -100, -5], components: {Camera: {picture: [64, 64]}}}
        - {name: Lamp, at: [0, -100, 0], components: {ModelRenderer: {model: [{box: 4, color: "#ff0000", glow: true}]}}}
        - name: Canvas
          components: {Rect: {}, Canvas: {}}
          children: [{name: Window, shown: false, components: {Rect: {stretch: both}, Image: {camera: /Lens}}}])");
    const auto showsTheLamp = [&] { return distance(colorAt({0, 0, 0}), {1, 0, 0}) < 0.02f; };
    EXPECT_FALSE(showsTheLamp());
    named("Window").show();
    EXPECT_TRUE(showsTheLamp());
    named("Lens").get<Camera>().setEnabled(false);
    EXPECT_FALSE(showsTheLamp());
}

TEST_F(Picture, ASpriteShowsInTheFirstFrameThatDrawsIt) {
    stage(R"(
        - {name: Eye, tag: MainCamera, at: [0, 0, -5], components: {Camera: {}}}
        - {name: Wall, at: [0, 0, 3], components: {ModelRenderer: {model: [{box: [20, 20, 1], color: black}]}}}
        - name: Canvas
          components: {Rect: {}, Canvas: {}}
          children: [{name: Coin, shown: false, components: {Rect: {size: [160, 160]}, Image: {sprite: sprites/icons/coin}}}])");
    // The star in the middle of the coin.
    const Vec3 star = Vec3(0xff, 0xe9, 0x8a) / 255.0f;
    EXPECT_GT(distance(colorAt({0, 0, 0}), star), 0.5f);
    named("Coin").show();
    EXPECT_LT(distance(colorAt({0, 0, 0}), star), 0.05f);
}

TEST_F(Picture, ASeeThroughSurfaceThinsAwayAsTheEyeComesUpToIt) {
    // A tinted pane between the eye and a glowing lamp, as a column of light is when the hero stands beside it.
    stage(R"(
        - {name: Eye, tag: MainCamera, at: [0, 0, -5], components: {Camera: {}}}
        - {name: Lamp, at: [0, 0, 3], components: {ModelRenderer: {model: [{box: [20, 20, 1], color: "#ff0000", glow: true}]}}}
        - name: Pane
          components:
            ModelRenderer:
              material: {color: "#0000ff 0.5", blend: Fade, shading: Unlit}
              model: [{box: [20, 20, 0.01]}])");
    const Vec3 lamp{1, 0, 0};
    const auto tintAt = [&](float paneZ) {
        named("Pane").setPosition({0, 0, paneZ});
        return distance(colorAt({0.3f, 0.2f, 2.5f}), lamp);
    };
    EXPECT_GT(tintAt(2), 0.6f) << "some metres off";
    EXPECT_LT(tintAt(-4.5f), 0.03f) << "brushing the eye";
    const float closer = tintAt(-3);
    EXPECT_LT(closer, tintAt(-2)) << "it thins smoothly, not at once";
    EXPECT_GT(closer, 0.03f);
}

TEST_F(Picture, AnOpaqueBoxHidesTheWorldOnlyWhereItLies) {
    stage(R"(
        - {name: Eye, tag: MainCamera, at: [0, 0, -5], components: {Camera: {}}}
        - {name: Wall, at: [0, 0, 3], components: {ModelRenderer: {model: [{box: [20, 20, 1], color: black}]}}}
        - {name: Lamp, components: {ModelRenderer: {model: [{box: 1, color: "#ff0000", glow: true}]}}}
        - name: Canvas
          components: {Rect: {}, Canvas: {}}
          children:
            - {name: Veil, components: {Rect: {stretch: both}, Image: {color: black 0.5}}}
            - {name: Card, at: [-80, 0], components: {Rect: {size: [160, 180]}, Image: {color: white}}})");
    const auto near = [&](const Vec3& at, const Vec3& color) { return distance(colorAt(at), color) < 0.05f; };
    // The lamp stands across the card's edge, under a veil.
    EXPECT_TRUE(near({-0.3f, 0, 0}, {1, 1, 1}));
    EXPECT_TRUE(near({0.3f, 0, 0}, {0.5f, 0, 0}));
    named("Card").get<Image>().color.a = 0.5f;
    EXPECT_TRUE(near({-0.3f, 0, 0}, {0.75f, 0.5f, 0.5f}));
}

TEST_F(Picture, AVeilOverTheWholeScreenTintsTheWorldAndTheSkyWhateverComesBeforeIt) {
    // The first veil is left to the world to take on, and one that comes after a box is drawn over it.
    for (const bool boxFirst : {false, true}) {
        stage(R"(
            - {name: Eye, tag: MainCamera, at: [0, 0, -5], components: {Camera: {}}}
            - {name: Lamp, components: {ModelRenderer: {model: [{box: 1, color: "#ff0000", glow: true}]}}}
            - name: Canvas
              components: {Rect: {}, Canvas: {}}
              children:
                - {name: Box, at: [-150, 80], components: {Rect: {size: [10, 10]}, Image: {color: white}}}
                - {name: Veil, shown: false, components: {Rect: {stretch: both}, Image: {color: "#0000ff 0.5"}}})");
        named("Box").setShown(boxFirst);
        SCOPED_TRACE(boxFirst ? "after a box" : "first");
        const Vec3 sky = colorAt({40, 1, 50});
        named("Veil").show();
        EXPECT_LT(distance(colorAt({0, 0, 0}), {0.5f, 0, 0.5f}), 0.03f);
        EXPECT_LT(distance(colorAt({40, 1, 50}), sky * 0.5f + Vec3(0, 0, 0.5f)), 0.03f);
    }
}

}  // namespace
