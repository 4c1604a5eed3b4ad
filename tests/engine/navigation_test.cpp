/*
 * Walks agents over the ground of a small yard and checks where they may go, how they get round
 * things, and what stops or moves them. The constructor stages kYard for each test; agentAt() and
 * obstacleAt() add the movers and the posts. reaches() gives an order and runs frames until the
 * agent arrives or time is up, so its limit is also a check on speed and on detours. Agents drive
 * at 5 with an acceleration of 20, and the time limits follow from that.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/agent.h"
#include "engine/navigation/obstacle.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "support/game_test.h"

namespace {

/// A yard, with a house at its middle. A fence at z = 20 shuts off the back, but for a gate at x = 10.
constexpr const char* kYard = R"(
- name: Yard
  components: {NavigationArea: {seed: [0, 0, -10]}}
  children:
    - {name: Floor, at: [0, -0.5, 0], components: {BoxCollider: {size: [70, 1, 70]}}}
    - {name: House, at: [0, 2, 0], components: {BoxCollider: {size: [10, 4, 10]}}}
    - {name: Kerb, at: [-25, 0.1, 0], components: {BoxCollider: {size: [10, 0.2, 10]}}}
    - {name: Fence, at: [-14, 1, 20], components: {BoxCollider: {size: [42, 2, 0.5]}}}
    - {name: Fence, at: [24, 1, 20], components: {BoxCollider: {size: [22, 2, 0.5]}}}
    - name: Gate
      at: [10, 1, 20]
      components: {BoxCollider: {size: [6, 2, 0.1]}, Obstacle: {kind: Wall, size: [6, 2, 0.1]}}
- name: Island
  shown: false
  at: [100, 3, 0]
  components: {NavigationArea: {size: [10, 10]}, BoxCollider: {size: [40, 1, 40], offset: [0, -0.5, 0]}}
)";

class NavigationTest : public GameTest {
protected:
    NavigationTest() { stage(kYard); }

    static Agent& agentAt(const Vec3& position) {
        SceneObject& object = createObject("Walker");
        object.setPosition(position);
        Agent& agent = object.add<Agent>();
        agent.speed = 5;
        agent.acceleration = 20;
        return agent;
    }

    static Obstacle& obstacleAt(const Vec3& position, float radius) {
        Obstacle& obstacle = createObject("Post").add<Obstacle>();
        obstacle.object().setPosition(position);
        obstacle.radius = radius;
        return obstacle;
    }

    bool reaches(Agent& agent, const Vec3& goal, float limit) {
        agent.headFor(goal);
        // The distance counts height as well, so a goal must lie at the height where the agent's
        // object stands. False means that the time ran out.
        return runUntil([&] { return distance(agent.object().position(), goal) < 0.1f; }, limit);
    }
};

TEST_F(NavigationTest, KeepsOnlyTheConnectedGround) {
    // The house reaches to 5 and the floor to 35, and the nearest ground keeps some 0.7 off both
    // edges. The roof is flat but not connected to the seed, so a point on it leads down to the
    // yard. The kerb, 0.2 high, can be stepped onto and belongs to the ground.
    const struct {
        const char* where;
        Vec3 point;
        Vec3 nearest;
    } cases[] = {
        {"in the open", {12, 0, -9}, {12, 0, -9}},    {"high above", {12, 80, -9}, {12, 0, -9}},
        {"on the kerb", {-25, 0, 0}, {-25, 0.2f, 0}}, {"behind the gate", {0, 0, 30}, {0, 0, 30}},
        {"in the house", {3, 0, 0}, {5.7f, 0, 0}},    {"on its roof", {0, 4, -3}, {0, 0, -5.7f}},
        {"far outside", {900, 0, 0}, {34.2f, 0, 0}},
    };
    frames();
    for (const auto& [where, point, nearest] : cases) {
        const Vec3 found = nearestWalkablePoint(point).value();
        // Place and height are checked apart, since the height must be far more exact than the
        // place.
        EXPECT_LT(length(flat(found - nearest)), 0.5f) << where;
        EXPECT_NEAR(found.y, nearest.y, 0.02f) << where;
    }
}

TEST_F(NavigationTest, WalksRoundTheHouseFacingItsWayAndStops) {
    Agent& agent = agentAt({0, 0, 10});
    agent.headFor({0, 0, -10});
    // The straight line is 20 long. Round a corner at (5.7, 5.7) it is 7.1 to the corner, 11.4
    // along the house and 7.1 to the goal, together 25.7.
    EXPECT_NEAR(agent.distanceLeft(), 25.7f, 1);
    // After 2.5 seconds it has gone about 12, which puts it beside the house, heading for negative
    // z.
    seconds(2.5f);
    EXPECT_GT(std::abs(agent.object().position().x), 5.4f);
    EXPECT_LT(distance(agent.object().forward(), -kForward), 0.1f);
    EXPECT_TRUE(reaches(agent, {0, 0, -10}, 3.5f));
    seconds(0.5f);
    EXPECT_EQ(agent.velocity(), Vec3(0));
}

TEST_F(NavigationTest, ADestinationThatChangesEveryFrameNeverStallsIt) {
    Agent& agent = agentAt({-3, 0, 12});
    for (int frame = 0; frame < 240; ++frame) {
        agent.headFor({frame * 0.05f - 3, 0, -25});
        frames();
        // Full speed takes a quarter of a second, or 15 frames, so after frame 20 a speed below 3
        // means that a new order has held it up.
        ASSERT_GT(length(agent.velocity()), frame > 20 ? 3 : 0) << frame;
    }
}

TEST_F(NavigationTest, EachWayOfStoppingHoldsItWhereItIs) {
    // A stopWithin of 50 is more than the 40 it has to go. The last way gives the order while the
    // agent is disabled, and enabling it must not bring that order to life.
    const std::function<void(Agent&)> stops[] = {
        [](Agent& agent) { agent.halt(); },
        [](Agent& agent) { agent.speed = 0; },
        [](Agent& agent) { agent.stopWithin = 50; },
        [](Agent& agent) { agent.headFor(agent.object().position()); },
        [](Agent& agent) {
            agent.setEnabled(false);
            agent.headFor({0, 0, -30});
            agent.setEnabled(true);
        },
    };
    for (const auto& stop : stops) {
        Agent& agent = agentAt({-20, 0, -20});
        agent.headFor({20, 0, -20});
        seconds(1);
        const Vec3 stoppedAt = agent.object().position();
        // One second at 5, less 0.6 for getting up to speed, takes it from -20 to about -15.6.
        EXPECT_GT(stoppedAt.x, -16);
        stop(agent);
        seconds(0.5f);
        // Braking at 20 would carry it another 0.6, so all these ways must stop it on the spot.
        EXPECT_LT(distance(agent.object().position(), stoppedAt), 0.01f) << &stop - stops;
        // A visible agent would stand in the way of the next one, which walks the same line.
        agent.object().hide();
    }
}

TEST_F(NavigationTest, GoesOnFromWhereOthersMovedItsObject) {
    Agent& agent = agentAt({20, 7, 0});
    agent.heightOffset = 1.15f;
    // The tween aims at x = 0, inside the house, but the agent keeps its object on the ground, at
    // the edge and at its height offset.
    tween::moveBy(agent.object(), {-20, 0, 0}, 1);
    seconds(1);
    EXPECT_LT(distance(agent.object().position(), Vec3(5.7f, 1.15f, 0)), 0.4f) << "it slides up to the house";

    agent.heightOffset = 0;
    agent.headFor({-10, 0, -20});
    frames();
    agent.object().setPosition({-15, 0, -20});
    // From the new place 5 remain, which fits into 2 seconds; the 25 from the house would not.
    EXPECT_TRUE(runUntil([&] { return agent.distanceLeft() < 0.1f; }, 2));

    agent.placeAt({3, 0, 30});
    seconds(0.2f);
    EXPECT_LT(distance(agent.object().position(), Vec3(3, 0, 30)), 0.01f);
}

TEST_F(NavigationTest, DrivesAnObjectThatHasABodyAtItsOwnSpeed) {
    Agent& car = agentAt({-20, 0, -20});
    car.object().add<BoxCollider>().offset = {0, 0.5f, 0};
    car.object().add<Body>();
    // The 20 take 4 seconds and a quarter for speeding up and slowing down, which leaves the body
    // hardly any time to lose to friction.
    EXPECT_TRUE(reaches(car, {0, 0, -20}, 4.4f));
    seconds(2);
    EXPECT_LT(distance(car.object().position(), Vec3(0, 0, -20)), 0.1f);
    EXPECT_GT(car.object().up().y, 0.999f);
}

TEST_F(NavigationTest, AGateBlocksTheWayUntilItIsHiddenOrMoved) {
    const Vec3 behind{-6, 0, 26};
    const std::function<void()> openings[] = {
        [] { named("Gate").hide(); },
        [] {
            tween::moveBy(named("Gate"), {0, -2, 0}, 1);
        },
    };
    for (const auto& open : openings) {
        // The first opening hid the gate, so it has to be shown again for the second.
        named("Gate").show();
        Agent& agent = agentAt({10, 0, 10});
        EXPECT_FALSE(reaches(agent, behind, 6));
        EXPECT_LT(distance(agent.object().position(), Vec3(-6, 0, 19)), 0.5f) << "as near as it can get";
        open();
        // The gate is 2 high, so the second opening sinks its top to the floor within the first
        // second of this walk.
        EXPECT_TRUE(reaches(agent, behind, 9));
        agent.object().hide();
    }
}

TEST_F(NavigationTest, SteersRoundAHuddleOfObstaclesAndAnOncomingAgent) {
    // Posts of radius 0.4 stand 0.8 apart and leave no gap, so the way leads round the whole row
    // from -22 to -18.
    for (const float z : {-21.6f, -20.8f, -20.0f, -19.2f, -18.4f}) obstacleAt({0, 0, z}, 0.4f);
    Agent& agent = agentAt({-8, 0, -19.7f});
    EXPECT_TRUE(reaches(agent, {8, 0, -20}, 6));

    // The two agents swap places along one line and meet head-on.
    agentAt({20, 0, -20}).headFor({8, 0, -20});
    EXPECT_TRUE(reaches(agent, {20, 0, -20}, 4));
}

TEST_F(NavigationTest, AMovingShieldHoldsAHordeOutOfReach) {
    SceneObject& shield = obstacleAt({15, 1, -20}, 0.5f).object();
    // The scale counts for the obstacle too: 0.5 times 4.5 makes a radius of 2.25. The nearest
    // distance of 2.75 below adds 0.5 for the agent.
    shield.setLocalScale(Vec3(4.5f));
    List<Ref<Agent>> horde;
    // i % 10 also settles i % 2, so the sixty start on ten spots, six to a spot, and have to push
    // one another apart.
    for (int i = 0; i < 60; ++i) horde.push_back(agentAt({i % 2 * 20, 0, -30 + i % 10}));

    float nearest = 100;
    for (int frame = 0; frame < 400; ++frame) {
        // The shield moves 10 to the left in 200 frames, into the horde, and then stands for
        // another 200.
        shield.moveBy({frame < 200 ? -0.05f : 0, 0, 0});
        for (const Ref<Agent>& agent : horde) agent->headFor(shield.position());
        frames();
        for (const Ref<Agent>& agent : horde) {
            nearest = std::min(nearest, length(flat(agent->object().position() - shield.position())));
        }
    }
    EXPECT_NEAR(nearest, 2.75f, 0.01f);
    for (int i = 0; i < horde.count(); ++i) {
        EXPECT_LT(horde[i]->object().distanceTo(shield), 8);
        for (int j = 0; j < i; ++j) EXPECT_GT(horde[i]->object().distanceTo(horde[j]->object()), 0.6f);
    }
}

TEST_F(NavigationTest, AgentsLandOnTheNextMap) {
    Agent& agent = agentAt({10, 0, -10});
    named("Yard").hide();
    frames();
    EXPECT_FALSE(agent.onMesh());
    named("Island").show();
    frames();
    // The island's area reaches from 95 to 105 and from -5 to 5, so the agent lands half a unit
    // inside its nearest corner, though the floor collider goes on beyond.
    EXPECT_LT(distance(agent.object().position(), Vec3(95.5f, 3, -4.5f)), 0.6f);
    EXPECT_TRUE(reaches(agent, {102, 3, 2}, 3));
}

TEST_F(NavigationTest, ACrowdFlowsRoundTheHouseAndRepeatsBitForBit) {
    const auto play = [this] {
        List<Ref<Agent>> crowd;
        for (int i = 0; i < 30; ++i) crowd.push_back(agentAt({i % 3, 0, 10}));
        for (const Ref<Agent>& agent : crowd) agent->headFor({0, 0, -10});
        seconds(8);
        // The places are copied out, because the scene is staged anew before they are compared.
        List<Vec3> places;
        for (const Ref<Agent>& agent : crowd) places.push_back(agent->object().position());
        return places;
    };
    const List<Vec3> first = play();
    for (const Vec3& place : first) EXPECT_LT(place.z, -5);
    restart();
    stage(kYard);
    // Exact equality is meant: a result that hung on memory addresses or on leftovers of the first
    // run would differ in some bit.
    EXPECT_TRUE(play() == first);
}

}  // namespace
