/*
 * Checks the city's cars and walkers, first on small staged roads and then in the shipped city.
 * The staged tests use musterLoop() for the spawners and musterTaxi() for one taxi, which a test
 * takes over with StopCar(), drives through the buttons or keys, and hands back with ReStart().
 * StopCar() has to come before the pedals, since until then the car follows its road by itself.
 * The city test instead lets whole scenes run from fixed seeds and measures in each frame how far
 * the boxes of any two cars reach into each other.
 */
#include "engine/content/scenes.h"
#include "engine/navigation/agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/wheel.h"
#include "engine/platform/input.h"
#include "game/core/target_tag.h"
#include "game/world/traffic/drive_buttons.h"
#include "game/world/traffic/player_car.h"
#include "game/world/traffic/traffic_car.h"
#include "game/world/traffic/traffic_spawners.h"
#include "game/world/units/unit.h"
#include "support/parade_ground.h"

namespace {

class Traffic : public ParadeGround {
protected:
    /// A spawner with a waypoint for each letter: S is seen, and any other is not.
    void musterLoop(const std::string& spawner, std::string_view sight) {
        std::string points;
        // Waypoints stand 4 apart along x, so a test can read an index back from a car's place as
        // x / 4. For example, "-S" gives [0, 0, -30] and [4, 0, 60].
        for (int i = 0; i < std::ssize(sight); ++i)
            points += fmt::format("[{}, 0, {}],", 4 * i, sight[i] == 'S' ? 60 : -30);
        // Of the three braces round the components, the outer pairs print one literal brace and
        // the inner pair takes the spawner's text.
        muster(fmt::format(R"(
- name: Loop
  components: {{{}}}
  children: [{{name: Car}}, {{name: Npc}}, {{name: _01, children: [{{use: templates/city/traffic/waypoint, place: [{}]}}]}}])",
                           spawner, points));
    }
    /// A taxi at the start of a straight road, which it drives up and down.
    void musterTaxi(const std::string& more = "") {
        // The road has two ends, index 0 at z = 60 and index 1 at z = 10, where the taxi starts.
        // Its moveIndex therefore tells which way it is heading.
        muster(R"(
- {name: Road, children: [{name: End, place: [[10, 0, 60], [10, 0, 10]]}]}
- {use: templates/city/cars/taxi, at: [10, 0, 10], components: {TrafficCar: {move: ^Road}, CarCtrl: {hideTime: 999}}}
- {name: MainPanel, children: [{name: DriveUI, components: {PhoneCtrl: {}}}]}
)" + more);
    }
    // Each half gets a frame of its own, so that the press is seen and the next tap of the same
    // key counts as a new one.
    void tap(const char* key) {
        input().pressKey(key);
        frames();
        input().releaseKey(key);
        frames();
    }
    static TrafficCar& driver() { return named("Taxi").get<TrafficCar>(); }
    static PhoneCtrl& buttons() { return the<PhoneCtrl>(); }
    static bool isLit(const std::string& lamps) { return named("Taxi/Lamps/" + lamps).shown(); }

    // The YAML anchor names the car once and the aliases repeat it, which makes four entries of
    // one kind.
    const std::string cars = R"(TrafficSystem_2: {Car: [&car templates/city/cars/parked, *car, *car, *car]})";
};

TEST_F(Traffic, ACarEntersAtTheLastUnseenWaypointBeforeASeenOne) {
    // The number is the expected index, or -1 for no car. In "--S-S" both 1 and 3 come just before
    // a seen waypoint, and the first of them is taken. In "SS--" no seen one follows the unseen,
    // and the row does not wrap round to its start.
    const std::pair<const char*, int> cases[] = {{"--S-S", 1}, {"S-S", 1}, {"SSS", -1}, {"---", -1}, {"SS--", -1}};
    for (const auto& [sight, waypoint] : cases) {
        musterLoop(cars, sight);
        const SceneObject& spawned = named("Loop/Car");
        const bool came = runUntil([&] { return spawned.childCount() > 0; }, 6);
        EXPECT_EQ(came ? roundToInt(spawned.child(0).position().x / 4) : -1, waypoint) << sight;
    }
}

TEST_F(Traffic, SpawnersKeepToTheirLimitsAndReplaceLosses) {
    musterLoop(cars + ", TrafficSystem_3: {npc: [templates/units/pedestrian], count: 2}", "-S");
    seconds(30);
    EXPECT_EQ(named("Loop/Car").childCount(), 3);
    // Held by reference, so the counts below follow the spawner's own list as it changes.
    const ObjectList& walkers = the<TrafficSystem_3>().enemyList;
    ASSERT_EQ(walkers.count(), 2);

    walkers[0]->hide();
    // A hidden walker is off the list at once, without a frame in between; its replacement may
    // take some ten seconds.
    EXPECT_EQ(walkers.count(), 1);
    EXPECT_TRUE(runUntil([&] { return walkers.count() == 2; }, 10.1f));
}

TEST_F(Traffic, ACarWaitsForTheHeroAndForCarsAndThenGoesRoundItsLoop) {
    for (const char* tag : {"Player", "Car"}) {
        musterTaxi(
            fmt::format("- {{name: Blocker, tag: {}, at: [10, 1, 30], components: {{BoxCollider: {{}}}}}}", tag));
        seconds(6);
        // The taxi stops about 6 short of the blocker's middle at 30, whichever of the two tags it
        // has.
        EXPECT_NEAR(named("Taxi").position().z, 24, 0.5f) << tag;
        named("Blocker").hide();
        // With the way free it reaches the far end and turns to index 1, and later turns to index
        // 0 again at the near end.
        EXPECT_TRUE(runUntil([] { return driver().moveIndex == 1; }, 8));
        EXPECT_TRUE(runUntil([] { return driver().moveIndex == 0; }, 15));
    }
}

// The player leaves a car anywhere across a lane, not in its middle as the traffic drives.
TEST_F(Traffic, ACarStopsShortOfACarLeftAcrossAnyPartOfItsLane) {
    for (const float aside : {0.0f, 1.4f, -1.7f}) {
        musterTaxi(fmt::format("- {{use: templates/city/cars/parked, at: [{}, 0, 30]}}", 10 + aside));
        TrafficCar& left = named("ParkedCar").get<TrafficCar>();
        // Stopping and restarting puts the car through the same hand-over as one that the player
        // took and then left.
        left.StopCar();
        frames();
        left.ReStart();
        seconds(6);
        // Its front short of the other's back.
        EXPECT_LT(named("Taxi").position().z, 25.5f) << aside;
        EXPECT_NEAR(named("ParkedCar").position().z, 30, 0.1f) << aside;
    }
}

// As one that is pushed, or driven, into its front does: its sensor starts inside it.
TEST_F(Traffic, ACarStaysBehindACarThatAlreadyReachesIntoItsFront) {
    musterTaxi("- {name: Blocker, tag: Car, at: [10, 1, 12.7], components: {BoxCollider: {}}}");
    seconds(3);
    EXPECT_NEAR(named("Taxi").position().z, 10, 0.1f);
}

TEST_F(Traffic, ADrivenCarRunsOverPedestriansButNotSoldiers) {
    musterTaxi(R"(
- {use: templates/units/pedestrian, at: [10, 0, 18], components: &still {Modularity.GroundPosMove: {moveDirGroup: ^Road, moveSpeed: 0}}}
- {use: [templates/units/pedestrian, templates/units/soldier], at: [10, 0, 24], components: *still})");
    // Both walkers share the pedestrian template and stand in the same lane, at 18 and 24. Past 28
    // the taxi has crossed both places, so the difference in HP comes from how it treats each of
    // them.
    named("Soldier").get<ArticalTag>().isNPC = false;
    driver().StopCar();
    // Button 2 drives forwards, 1 backwards, and 4 steers to the negative side.
    buttons().OnPointDown(2);
    ASSERT_TRUE(runUntil([] { return named("Taxi").position().z > 28; }, 5));
    EXPECT_LE(named("Pedestrian").get<Modularity::BaseEnemy>().HP, 0);
    EXPECT_GT(named("Soldier").get<Modularity::BaseEnemy>().HP, 0);
}

TEST_F(Traffic, EveryHandOverFreesTheCarFromItsAgentAndItGoesBackToItsLoop) {
    musterTaxi();
    // The second round shows that a car which went back to its loop can be taken over again just
    // as well.
    for (int round = 0; round < 2; ++round) {
        driver().StopCar();
        buttons().OnPointDown(1);
        const float start = named("Taxi").position().z;
        seconds(2);
        // An agent left on would go on steering the car along its road against the pedals.
        EXPECT_FALSE(named("Taxi").get<Agent>().enabled());
        EXPECT_LT(named("Taxi").position().z, start - 2);
        EXPECT_TRUE(isLit("Reverse") && !isLit("Brake"));
        // Button 1 is still down and the car still rolls backwards, so pressing forwards brakes
        // first and both lamps are lit.
        buttons().OnPointDown(2);
        seconds(1.2f);
        EXPECT_TRUE(isLit("Reverse") && isLit("Brake"));

        buttons().OnPointUP(2);
        driver().ReStart();
        seconds(4);
        // Measured from where this round began, the car has made up the stretch it was backed and
        // moved on along the road.
        EXPECT_GT(named("Taxi").position().z, start + 5);
    }
}

TEST_F(Traffic, TheButtonsRampThePedalAndTheSteering) {
    musterTaxi();
    driver().StopCar();
    buttons().OnPointDown(2);
    buttons().OnPointDown(4);
    seconds(0.5f);
    // The input grows by one a second: 0.5 after half a second. The further 1.5 seconds bring
    // torque and steering to their full values.
    EXPECT_NEAR(buttons().horizontalInput, 0.5f, 0.01f);
    seconds(1.5f);
    EXPECT_EQ(named("RearLeft").get<Wheel>().motorTorque, the<PlayerCar>().maxMotorTorque);
    EXPECT_EQ(named("FrontLeft").get<Wheel>().steering, -the<PlayerCar>().maxSteeringAngle);

    buttons().OnPointUP(2);
    // Sliding off a button must count as letting go of it. The input drops past zero to -0.4 at
    // once and then settles on exactly 0, so the wheels do not stay slightly turned.
    buttons().OnPointExit(4);
    EXPECT_EQ(buttons().horizontalInput, -0.4f);
    frames(5);
    EXPECT_EQ(buttons().horizontalInput, 0);
    EXPECT_EQ(buttons().verticalInput, 0);
}

TEST_F(Traffic, KeysWorkTheLights) {
    musterTaxi();
    driver().StopCar();
    frames();
    // Q lights the left indicator and E the right. Only the right one is lit afterwards, so the
    // later key replaces the earlier.
    for (const char* key : {"Space", "Q", "E"}) tap(key);
    EXPECT_TRUE(isLit("Main") && isLit("Right") && !isLit("Left"));
    EXPECT_TRUE(runUntil([] { return !isLit("Right"); }, 1));
    tap("E");
    // An indicator that blinks is dark part of the time, so a single look could not tell that it
    // is off; a whole second is watched.
    EXPECT_FALSE(runUntil([] { return isLit("Right") || isLit("Left"); }, 1));
}

/// The shipped city as a hero who stands wherever a test puts it.
class CityTraffic : public GameTest {
protected:
    void enterCity(std::uint64_t seed, const std::string& hero, const Vec3& heroSpot) {
        // The seed has to be set before the restart and the keys before the scene opens, as each
        // is read by the step that follows it.
        options.seed = seed;
        restart();
        scenes().keys["world"] = "city";
        scenes().keys["hero"] = hero;
        game->open("GameScene");
        // The story sets the hero at the start in the first moments.
        seconds(1);
        named("Hero").setPosition(heroSpot);
    }

    /// The car that reaches furthest into another, and how far, at this moment.
    static std::pair<std::string, float> deepestOverlap() {
        const List<Ref<SceneObject>> cars = findAllTagged("Car");
        std::pair<std::string, float> deepest{"", 0};
        for (std::size_t i = 0; i < cars.size(); ++i) {
            for (std::size_t j = i + 1; j < cars.size(); ++j) {
                // Pairs whose middles are more than 4.3 apart are passed over, which keeps the box
                // test to close neighbours in a loop that runs in each frame.
                if (cars[i]->distanceTo(*cars[j]) > kCarLength) continue;
                const float depth = overlapOfFootprints(*cars[i], *cars[j]);
                if (depth > deepest.second)
                    deepest = {fmt::format("{} at ({}, {}) and {} at ({}, {})", cars[i]->name(), cars[i]->position().x,
                                           cars[i]->position().z, cars[j]->name(), cars[j]->position().x,
                                           cars[j]->position().z),
                               depth};
            }
        }
        return deepest;
    }

private:
    static constexpr float kCarLength = 4.3f;

    /// How far two cars' boxes, seen from above, reach into each other; 0 when they are apart.
    static float overlapOfFootprints(const SceneObject& one, const SceneObject& other) {
        const Shape a = one.get<BoxCollider>().shape();
        const Shape b = other.get<BoxCollider>().shape();
        float least = std::numeric_limits<float>::infinity();
        // Two rectangles are apart exactly when a gap shows along a side direction of one of them,
        // so the two directions of each box are enough.
        for (const Shape* owner : {&a, &b}) {
            for (const Vec3& axis : {owner->rotation * Vec3(1, 0, 0), owner->rotation * Vec3(0, 0, 1)}) {
                // Half the length of the shadow that a box casts on the axis, whichever way the
                // box is turned.
                const auto reach = [&](const Shape& box) {
                    const Vec3 right = box.rotation * Vec3(box.halfSize.x, 0, 0);
                    const Vec3 ahead = box.rotation * Vec3(0, 0, box.halfSize.z);
                    return std::abs(dot(right, axis)) + std::abs(dot(ahead, axis));
                };
                // With middles 3.5 apart and a reach of 2 each, the gap is 3.5 - 2 - 2 = -0.5, an
                // overlap of 0.5. A positive gap on one axis makes the least value negative, and
                // the result is then 0.
                const float gap = std::abs(dot(flat(b.center - a.center), axis)) - reach(a) - reach(b);
                least = std::min(least, -gap);
            }
        }
        return std::max(least, 0.0f);
    }
};

// Cars queue behind a hero who stands in a lane and come in at waypoints that cars wait at or pass; a minute of it.
// With the flyer in the lane, a car comes in just behind one that waits there, facing away from it, and must wait too
// instead of turning into it.
TEST_F(CityTraffic, NoTwoCarsEverStandInsideEachOther) {
    struct Run {
        std::uint64_t seed;
        const char* hero;
        Vec3 spot;
    };
    // One run with the flyer and three spots for each of three seeds make ten runs.
    std::vector<Run> runs{{4, "flyer", {-3.5f, 0, 44}}};
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        for (const Vec3& spot : {Vec3(-3.5f, 0, 44), Vec3(-4.6f, 0, 30), Vec3(-9, 0, 20)})
            runs.push_back({seed, "swinger", spot});
    }
    for (const auto& [seed, hero, spot] : runs) {
        enterCity(seed, hero, spot);
        std::pair<std::string, float> deepest{"", 0};
        for (int frame = 0; frame < 75 * 60; ++frame) {
            frames();
            // Taken after each frame, because cars may pass through each other and be apart again
            // by the end.
            const auto now = deepestOverlap();
            if (now.second > deepest.second) deepest = now;
        }
        EXPECT_LT(deepest.second, 0.05f) << "seed " << seed << ", " << hero << " at " << spot.x << ", " << spot.z
                                         << ": " << deepest.first;
    }
}

}  // namespace
