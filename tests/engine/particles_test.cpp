/*
 * Stages one emitter from a line of settings, lets time run, and checks how many particles live,
 * where they fly, what they hit and how they are drawn. emitter() puts the settings into a scene
 * and hands back its Particles, so a test reads as settings, time and outcome. Time moves in
 * frames of a sixtieth of a second, and the expected counts follow from that.
 */
#include "engine/particles/particles.h"

#include "engine/particles/drawing.h"
#include "engine/render/draw_list.h"
#include "engine/render/model.h"

#include "support/game_test.h"

namespace {

class ParticlesTest : public GameTest {
protected:
    Particles& emitter(const std::string& settings, const std::string& others = "") {
        // The settings land inside braces on one line, while the others must be list items of
        // their own.
        stage("- {name: Emitter, components: {Particles: {" + settings + "}}}\n" + others);
        return the<Particles>();
    }
};

struct ParticleCounter : Component {
    int hits = 0;
    // The comparison adds 1 or 0, so hits from an object of another name do not count.
    void onParticleHit(SceneObject& emitter) override { hits += emitter.name() == "Emitter"; }
};

TEST_F(ParticlesTest, EmitsWhatItsSettingsSay) {
    // A burst of 3 that loops every 0.5 seconds comes four times in 2 seconds, so 12. A rate of 10
    // that starts after 1.5 seconds gives 5. A life of 9 outlasts the test, so nothing dies
    // unnoticed.
    const struct {
        const char* settings;
        int afterTwoSeconds;
        bool emitting;
    } cases[] = {
        {"burst: 7, life: 9", 7, false},
        {"rate: 10, duration: 1, life: 9", 10, false},
        {"rate: 10, looping: true, life: 9", 20, true},
        {"burst: 3, duration: 0.5, looping: true, life: 9", 12, true},
        {"rate: 10, delay: 1.5, life: 9", 5, true},
        {"burst: 7, life: 1", 0, false},
        {"burst: 7, life: 9, autoPlay: false", 0, false},
    };
    for (const auto& c : cases) {
        const Particles& system = emitter(c.settings);
        seconds(2);
        EXPECT_EQ(system.count(), c.afterTwoSeconds) << c.settings;
        EXPECT_EQ(system.emitting(), c.emitting) << c.settings;
    }
}

TEST_F(ParticlesTest, StoppedOnesFadeOutAndActivationStartsAfresh) {
    Particles& system = emitter("rate: 60, looping: true, life: 1");
    seconds(0.5f);
    system.stop();
    seconds(0.25f);
    // Half a second at 60 gave 30, and none of them has reached its life of 1 yet.
    EXPECT_EQ(system.count(), 30);
    seconds(1);
    EXPECT_FALSE(system.alive());

    system.play();
    seconds(0.5f);
    system.object().hide();
    system.object().show();
    frames(3);
    // Hiding and showing drops the 30 from before and starts again, so three frames give 3, not
    // 33.
    EXPECT_EQ(system.count(), 3);
}

TEST_F(ParticlesTest, FlightFollowsScaleAndOnlyLocalParticlesFollowTheObject) {
    for (const bool local : {false, true}) {
        Particles& system =
            emitter(fmt::format("burst: 1, life: 9, shape: Cone, speed: 3, gravity: 2, local: {}", local));
        system.object().setLocalScale(Vec3(2));
        // One frame sends out the burst at the origin, before the emitter moves.
        frames(1);
        system.object().setPosition({5, 0, 0});
        seconds(1);
        // After a second, speed 3 gives 3 and gravity 2 gives a fall of 1. The scale of 2 doubles
        // both, to 6 and -2, for either kind; only the local one gains the 5.
        EXPECT_LT(distance(system.particle(0).position, Vec3(local ? 5 : 0, -2, 6)), 0.01f) << local;
    }
}

TEST_F(ParticlesTest, LeavesTheChancesOfPlayAlone) {
    emitter("rate: 50, life: [1, 2]");
    // This is a copy, so it stays where it was. If the particles drew their lives from the game's
    // own Random, the next numbers would differ.
    Random before = service<Random>();
    seconds(1);
    EXPECT_EQ(service<Random>().next(), before.next());
}

TEST_F(ParticlesTest, EachParticleHitsTheFirstSolidOnce) {
    define<ParticleCounter>();
    const Particles& system = emitter("burst: 5, life: 9, shape: Cone, speed: 30, reportsHits: true", R"(
- {name: Zone, at: [0, 0, 2], components: {BoxCollider: {trigger: true}, ParticleCounter: {}}}
- {name: Near, at: [0, 0, 4], components: {BoxCollider: {}, ParticleCounter: {}}}
- {name: Far, at: [0, 0, 6], components: {BoxCollider: {}, ParticleCounter: {}}})");
    seconds(1);
    // The trigger lies nearer than the solids, yet is flown through without a call.
    EXPECT_EQ(named("Zone").get<ParticleCounter>().hits, 0);
    EXPECT_EQ(named("Near").get<ParticleCounter>().hits, 5);
    EXPECT_EQ(named("Far").get<ParticleCounter>().hits, 0);
    // With a life of 9, only the hit can have ended them.
    EXPECT_EQ(system.count(), 0);
}

TEST_F(ParticlesTest, SmallBallsHaveFewerFacesThatStillFaceOutward) {
    ParticleStyle style;
    style.look = ParticleLook::Ball;
    DrawList list;
    drawParticle(list, style, {.position = Vec3(0), .size = 1, .color = kWhite, .axis = kUp, .turn = 0});
    const Model& ball = *list.pieces.at(0).model;
    // Negative where faces are wound inside out.
    const auto volumeAt = [&](int level) {
        float volume = 0;
        const Model::Triangles& triangles = ball.details[level];
        const auto corner = [&](std::size_t i) { return ball.vertices[triangles[i]].position; };
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            volume += dot(corner(i), cross(corner(i + 1), corner(i + 2)));
        }
        return volume / 6;
    };
    // Starts at the largest number, so that level 0 passes and each later level is held against
    // the one before.
    std::size_t faces = std::numeric_limits<std::size_t>::max();
    for (const int level : {0, 3, 4}) {
        EXPECT_LT(ball.details[level].size(), faces) << "level " << level;
        EXPECT_GT(volumeAt(level), 0.25f) << "level " << level;
        faces = ball.details[level].size();
    }
    // A level lists three corners for each triangle, so the coarsest ball has 8 faces.
    EXPECT_EQ(faces, 3 * 8);
}

}  // namespace
