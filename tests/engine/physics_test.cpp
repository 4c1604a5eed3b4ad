/*
 * Checks bodies, triggers, contacts, characters and wheels by staging small scenes and letting
 * frames run. Feelers write their calls into one shared string, the Calls service, and callsIn()
 * runs frames, then takes that string and empties it, so the order and number of calls can be
 * compared as text. Characters are moved directly by walk(), without frames in between. Speeds and
 * forces act in steps of a sixtieth of a second.
 */
#include "engine/physics/body.h"
#include "engine/physics/character.h"
#include "engine/physics/contact.h"
#include "engine/physics/wheel.h"
#include "support/game_test.h"

namespace {

/// The trigger and contact calls of a run, stays apart.
struct Calls : std::string {};

// Writes each call as "who:what:whom " and lets a test act from inside the call through onMeeting.
// Stays are only counted, since their number grows with the frames.
struct Feeler : Component {
    int stays = 0;
    // Does nothing by default, so the calls below need not ask whether it is set.
    std::function<void(Collider&)> onMeeting = [](Collider&) {};

    static void describe(Description<Feeler>&) {}
    void note(std::string_view what, Collider& other) {
        service<Calls>() += fmt::format("{}:{}:{} ", object().name(), what, other.object().name());
    }
    // The note comes first, because onMeeting may move, disable or remove the other collider.
    void onTriggerEnter(Collider& other) override { note("enter", other), onMeeting(other); }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider& other) override { note("exit", other); }
    void onContactBegin(const Contact& contact) override {
        note("begin", contact.collider), onMeeting(contact.collider);
    }
    void onContactStay(const Contact&) override { ++stays; }
    void onContactEnd(const Contact& contact) override { note("end", contact.collider); }
};

class Physics : public GameTest {
protected:
    // The component has to be known before a scene text can name it.
    Physics() { define<Feeler>(); }

    void stageOnGround(const std::string& objects) {
        stage("- {name: Ground, at: [0, -0.5, 0], components: {BoxCollider: {size: [400, 1, 400]}}}\n" + objects);
    }
    /// The calls of the next frames.
    std::string callsIn(int frameCount) {
        frames(frameCount);
        return std::exchange(service<Calls>(), {});
    }
    void walk(const Vec3& step, int times) {
        for (int i = 0; i < times; ++i) the<Character>().move(step);
    }

    const std::string hero = "- {name: Hero, components: {Character: {radius: 0.4, offset: [0, 1, 0]}}}\n";
};

TEST_F(Physics, AForceActsForOneStepAndIsDroppedWhileTimeStands) {
    stage("[{name: Ball, components: {Body: {mass: 2, frozen: [x, turning]}}}]");
    Body& ball = the<Body>();
    ball.pushAt({600, 0, 600}, kUp);
    frames(2);
    // The force of 600 on a mass of 2 gives 300, and in one step of 1/60 a speed of 5; had it
    // acted in both frames, it would be 10. Gravity does act in both. The push along x and the
    // turn from pushing above the centre are frozen.
    EXPECT_LT(distance(ball.velocity, Vec3(0, -2 * kGravity / 60, 5)), 1e-4);
    EXPECT_EQ(ball.object().rotation(), kNoRotation);

    setTimeScale(0);
    ball.push(kForward * 600.0f);
    frames(2);
    setTimeScale(1);
    ball.kick(kForward * 2.0f);
    frames(2);
    // The kick of 2 adds 1 at once to the 5 from before. A push kept through the standing time
    // would have added 5 more.
    EXPECT_FLOAT_EQ(ball.velocity.z, 6);
}

TEST_F(Physics, ThrownThingsComeToRestAndFallAgainWhenTheirSupportGoes) {
    for (const auto& [collider, height] : {std::pair("BoxCollider", 0.5f), {"CapsuleCollider", 0.5f}}) {
        SCOPED_TRACE(collider);
        stageOnGround(
            fmt::format("- {{name: Thing, at: [150, 4, 0], turn: [70, 20, 0], components: {{{}: {{}}}}}}", collider));
        SceneObject& thing = named("Thing");
        // The kick above the centre makes the tilted thing tumble before it settles.
        thing.add<Body>().kickAt({2, 0, 0}, thing.position() + kUp);
        seconds(15);
        const Vec3 rest = thing.position();
        EXPECT_NEAR(rest.y, height, 0.02f);
        frames(5);
        // Exactly equal: a thing at rest must not creep, not even by a rounding error.
        EXPECT_EQ(thing.position(), rest);

        // The thing has been lying still, and must notice by itself that its support is gone.
        named("Ground").remove();
        seconds(1);
        EXPECT_LT(thing.position().y, -3);
    }
}

TEST_F(Physics, AFastShotStopsAtAThinWallUnlessItTurnsIntoATrigger) {
    for (const bool passes : {false, true}) {
        stage(R"(
- {name: Wall, at: [0, 0, 10], components: {BoxCollider: {size: [9, 9, 0.1]}}}
- name: Shot
  components: {Body: {gravity: false, velocity: [0, 0, 170]}, Feeler: {}}
  children: [{name: Nose, at: [0, 0, 1], components: {SphereCollider: {radius: 0.1}}}]
)");
        // At 170 a step covers 2.8, while the wall is 0.1 thick, so the path between steps has to
        // be looked at. When the nose turns into a trigger during the call, the contact ends and
        // the shot flies on.
        the<Feeler>().onMeeting = [&](Collider&) { the<SphereCollider>().setTrigger(passes); };
        EXPECT_EQ(callsIn(30), passes ? "Shot:begin:Wall Shot:end:Wall " : "Shot:begin:Wall ");
        EXPECT_EQ(named("Nose").position().z > 10, passes);
    }
}

TEST_F(Physics, WhoMeetsWhom) {
    // The first two rows differ in the move: two still colliders do not report each other until
    // one is moved. The last has bodies that could meet, but for A's layer. Where calls are
    // expected, both sides get one.
    const struct {
        std::string first, second, calls;
        int layer = 0;
        bool secondMoves = false;
    } cases[] = {
        {"BoxCollider: {trigger: true}", "SphereCollider: {}", ""},
        {"BoxCollider: {trigger: true}", "SphereCollider: {}", "A:enter:B B:enter:A ", 2, true},
        {"BoxCollider: {trigger: true}", "Character: {}", "A:enter:B B:enter:A "},
        {"BoxCollider: {trigger: true}, Body: {kinematic: true}", "BoxCollider: {}", "A:enter:B B:enter:A "},
        {"BoxCollider: {}", "Character: {}", ""},
        {"BoxCollider: {}, Body: {kinematic: true}", "BoxCollider: {}", ""},
        {"BoxCollider: {}, Body: {frozen: everything}", "Character: {}", "A:begin:B B:begin:A "},
        {"BoxCollider: {}, Body: {kinematic: true}", "CapsuleCollider: {}", "A:begin:B B:begin:A ", 0, true},
        {"BoxCollider: {}, Body: {kinematic: true}", "BoxCollider: {}, Body: {kinematic: true}",
         "A:begin:B B:begin:A "},
        {"BoxCollider: {}, Body: {gravity: false}", "Character: {}", "", 2},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.first + " and " + row.second);
        // A's Feeler is disabled, yet its calls are expected like those of B.
        stage(
            fmt::format("- {{name: A, layer: {}, components: {{{}, Feeler: {{enabled: false}}}}}}\n"
                        "- {{name: B, at: [0.5, 0, 0], components: {{{}, Feeler: {{}}}}}}",
                        row.layer, row.first, row.second));
        frames();
        if (row.secondMoves) named("B").moveBy(kRight * 0.1f);
        // The calls of the frame before the move are still in the string and are compared too.
        EXPECT_EQ(callsIn(3), row.calls);
        EXPECT_EQ(the<Feeler>().stays > 0, !row.calls.empty());
    }
}

TEST_F(Physics, EveryWayOfLeavingATriggerIsReportedOnce) {
    // Each way is taken inside the enter call, and the exit must follow within four frames. Even
    // when the object is removed, the exit has to give its name.
    const std::function<void(Collider&)> ways[] = {
        [](Collider& other) { other.object().moveBy(kUp * 9.0f); },
        [](Collider& other) { other.setEnabled(false); },
        [](Collider& other) { other.removeComponent(); },
        [](Collider& other) { other.object().hide(); },
        [](Collider& other) { other.object().remove(); },
        [](Collider& other) { other.object().setLocalScale(Vec3(0)); },
    };
    for (const auto& leave : ways) {
        stage("- {name: Gate, components: {BoxCollider: {trigger: true}, Feeler: {}}}\n" + hero);
        the<Feeler>().onMeeting = leave;
        EXPECT_EQ(callsIn(4), "Gate:enter:Hero Gate:exit:Hero ");
    }
}

TEST_F(Physics, ASceneVariesTheLayerRulesUntilItEnds) {
    const std::string shotInWall = R"(
- {name: Wall, layer: 8, components: {BoxCollider: {}}}
- {name: Shot, layer: 2, components: {SphereCollider: {}, Body: {frozen: everything}, Feeler: {}}}
)";
    stage(shotInWall + "- {name: Rules, components: {LayerVariant: {name: city}}}");
    EXPECT_EQ(callsIn(2), "Shot:begin:Wall ");
    // The same scene without the variant comes second, to show that the rule did not outlive its
    // scene.
    stage(shotInWall);
    EXPECT_EQ(callsIn(2), "");
}

TEST_F(Physics, ACharacterClimbsKerbsAndRampsButNotWallsOrCliffs) {
    // The boxes are centred on the ground, so half their height shows: 0.3 can be stepped onto and
    // 0.5 cannot. A slope of 30 degrees can be walked and one of 65 cannot.
    const struct {
        std::string obstacle;
        bool climbs;
    } cases[] = {
        {"at: [0, 0, 12], scale: [9, 0.6, 20]", true},
        {"at: [0, 0, 12], scale: [9, 1, 20]", false},
        {"at: [0, 0, 3], scale: [9, 0.2, 40], turn: [-30, 0, 0]", true},
        {"at: [0, 0, 3], scale: [9, 0.2, 40], turn: [-65, 0, 0]", false},
    };
    for (const auto& [obstacle, climbs] : cases) {
        SCOPED_TRACE(obstacle);
        stageOnGround(hero + "- {name: Obstacle, components: {BoxCollider: {}}, " + obstacle + "}");
        // Goes 8 forward in all. The small downward part keeps the hero on the ground, for
        // grounded() below.
        walk({0, -0.02f, 0.04f}, 200);
        const Vec3 end = named("Hero").position();
        EXPECT_EQ(end.z > 5, climbs) << end.z;
        EXPECT_EQ(end.y > 0.25f, climbs) << end.y;
        EXPECT_TRUE(the<Character>().grounded());
    }
}

TEST_F(Physics, ACharacterSlidesAlongAWallAndStandsStillInItsCorner) {
    stageOnGround(hero + R"(
- {name: Wall, at: [0, 2, 2.5], components: {BoxCollider: {size: [40, 4, 1]}}}
- {name: Slant, at: [6, 2, 0], turn: 30, components: {BoxCollider: {size: [1, 4, 40]}}}
)");
    walk({0.1f, -0.1f, 0.1f}, 40);
    // Forty steps of 0.1 bring x to 4 undiminished, while z stops at 1.6: the wall's face at 2,
    // less the radius of 0.4.
    EXPECT_LT(distance(named("Hero").position(), Vec3(4, 0, 1.6f)), 0.01f);
    walk({0.1f, -0.1f, 0.1f}, 40);
    const Vec3 corner = named("Hero").position();
    // Looks at single steps, because trembling between the two walls could cancel out over many.
    for (int i = 0; i < 5; ++i) {
        walk({0.1f, -0.1f, 0.1f}, 1);
        EXPECT_LT(distance(named("Hero").position(), corner), 1e-3f);
    }
    walk(kUp, 1);
    EXPECT_FALSE(the<Character>().grounded());
}

TEST_F(Physics, ACharacterPutIntoTheGroundOrAHouseComesOutOnTheStreet) {
    stageOnGround(R"(
- {name: House, at: [20, 15, 0], components: {BoxCollider: {size: [20, 30, 20]}}}
- {name: Hero, components: {Character: {}, Body: {frozen: [x, z, turning]}}}
)");
    SceneObject& figure = named("Hero");
    for (const Vec3& place : {Vec3(0, 0, 0), Vec3(17, 0, 0), Vec3(17, 1, 0)}) {
        figure.setPosition(place);
        frames();
        walk({0, -3, 0}, 1);
        // The house begins at x = 10, so a figure put at 17 comes out at 9.5, with its side
        // against the wall. One put at 0 is only lifted to its height of 1.
        EXPECT_LT(distance(figure.position(), Vec3(std::min(place.x, 9.5f), 1, 0)), 0.01f) << place.x;
    }

    // Its body lands it, too, from a dive along the wall.
    figure.moveBy(kUp * 25.0f);
    // More than 2 in a step, while the ground is 1 thick.
    the<Body>().velocity.y = -130;
    seconds(1);
    EXPECT_NEAR(figure.position().y, 1, 0.01f);
}

TEST_F(Physics, ACarDrivesOverAPedestrianTurnsFlatOutWithoutTippingAndBrakes) {
    stageOnGround(R"(
- {name: Walker, at: [0, 1, 20], components: {CapsuleCollider: {}, Body: {kinematic: true}, Feeler: {}}}
- name: Car
  components: {Body: {mass: 1200, damping: 0.25}, BoxCollider: {size: [1.8, 1.1, 4.2], offset: [0, 0.85, 0]}}
  children:
    - {name: Wheel, components: {Wheel: {}}, place: [[-0.8, 0.35, 1.3], [0.8, 0.35, 1.3], [-0.8, 0.35, -1.3], [0.8, 0.35, -1.3]]}
)");
    SceneObject& car = named("Car");
    Body& body = car.get<Body>();
    const auto wheels = car.findAllBelow<Wheel>();
    // Time for the car to settle on its wheels before anything is measured.
    seconds(2);
    EXPECT_LT(length(car.position()), 0.02f);
    EXPECT_NEAR(wheels[0]->hubPosition().y, 0.35f, 0.005f);

    // Wheels are found in the order of their places: the first two are in front and steer, the
    // last two are behind and drive.
    wheels[2]->motorTorque = wheels[3]->motorTorque = 1200;
    // Eight seconds of driving give one begin and one end, though four wheels and a body pass over
    // the walker.
    EXPECT_EQ(callsIn(8 * 60), "Walker:begin:Car Walker:end:Car ");
    EXPECT_NEAR(body.velocity.z, 20, 2);
    EXPECT_NEAR(car.position().x, 0, 0.1f);

    wheels[0]->steering = wheels[1]->steering = 30;
    seconds(1);
    EXPECT_GT(car.forward().x, 0.4f);
    const auto losesControl = [&] { return car.up().y < 0.98f || angleBetween(body.velocity, car.forward()) > 25; };
    // False means that for 8 seconds the car neither leaned by more than about 11 degrees nor slid
    // by more than 25.
    EXPECT_FALSE(runUntil(losesControl, 8));

    for (const Ref<Wheel>& wheel : wheels) wheel->motorTorque = 0, wheel->brakeTorque = 2000;
    seconds(3);
    EXPECT_LT(length(body.velocity), 0.05f);
}

}  // namespace
