#include "engine/particles/particles.h"

#include "support/game_test.h"

namespace {

class ParticlesTest : public GameTest {
protected:
    Particles& emitter(const std::string& settings, const std::string& others = "") {
        stage("- {name: Emitter, components: {Particles: {" + settings + "}}}\n" + others);
        return the<Particles>();
    }
};

struct ParticleCounter : Component {
    int hits = 0;
    void onParticleHit(SceneObject& emitter) override { hits += emitter.name() == "Emitter"; }
};

TEST_F(ParticlesTest, EmitsWhatItsSettingsSay) {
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
    EXPECT_EQ(system.count(), 30);
    seconds(1);
    EXPECT_FALSE(system.alive());

    system.play();
    seconds(0.5f);
    system.object().hide();
    system.object().show();
    frames(3);
    EXPECT_EQ(system.count(), 3);
}

TEST_F(ParticlesTest, FlightFollowsScaleAndOnlyLocalParticlesFollowTheObject) {
    for (const bool local : {false, true}) {
        Particles& system =
            emitter(fmt::format("burst: 1, life: 9, shape: Cone, speed: 3, gravity: 2, local: {}", local));
        system.object().setLocalScale(Vec3(2));
        frames(1);
        system.object().setPosition({5, 0, 0});
        seconds(1);
        EXPECT_LT(distance(system.particle(0).position, Vec3(local ? 5 : 0, -2, 6)), 0.01f) << local;
    }
}

TEST_F(ParticlesTest, LeavesTheChancesOfPlayAlone) {
    emitter("rate: 50, life: [1, 2]");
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
    EXPECT_EQ(named("Zone").get<ParticleCounter>().hits, 0);
    EXPECT_EQ(named("Near").get<ParticleCounter>().hits, 5);
    EXPECT_EQ(named("Far").get<ParticleCounter>().hits, 0);
    EXPECT_EQ(system.count(), 0);
}

}  // namespace
