/*
 * Checks how enemy groups fill and empty: walkers who come along road points, and a batch that
 * gathers when its squad is shown. The fixture stages one of the two groups, and the tests change
 * the hero's place or wanted level, let time pass and read enemyList.
 */
#include "game/world/missions/squad.h"
#include "game/world/props/destructible_car.h"
#include "game/world/units/ground_mover.h"
#include "support/parade_ground.h"

namespace {

class Squads : public ParadeGround {
protected:
    /// Walkers who come one at level 0 and two above it, at those road points.
    void musterWalkers(const std::string& points) {
        // The text is split so that the points become children of IsBorn. They must be named A, B
        // and C, because roadTaskList looks them up by those names.
        muster(R"(
- components:
    Modularity.BornEnemyGroup:
      roadTaskList: [^A, ^B, ^C]
      bornEnemyConfig:
        - {enemy: [templates/units/pedestrian], enemyCount: 1}
        - {enemy: [templates/units/pedestrian], enemyCount: 2}
  children: [{name: Npc}, {name: IsBorn, children: [{use: templates/city/traffic/waypoint, place: )" +
               points + "}]}]");
    }
    void musterBatch(const std::array<int, 4>& counts) {
        muster(R"(
- {use: templates/ui/canvas, children: [{use: templates/controls/aim_layer}]}
- {use: templates/missions/squad, at: [0, 0, -60], shown: false})");
        // The squad is staged hidden so that its four row counts can be changed before showing it
        // starts the batch.
        for (int row = 0; row < 4; ++row) squad().bornEnemyConfig[row].enemyCount = counts[row];
        named("Mession_02Enemy").show();
    }
    static BornEnemyGroup& squad() { return the<BornEnemyGroup>(); }
    static int members() { return squad().enemyList.count(); }
};

TEST_F(Squads, WalkersFollowTheWantedLevelAndLeaveWithTheHero) {
    musterWalkers("[{name: A, at: [0, 0, -20]}, {name: B, at: [8, 0, -20]}, {name: C, at: [0, 0, 30]}]");
    seconds(9);
    ASSERT_EQ(members(), 1);
    EXPECT_FALSE(squad().enemyList[0]->get<Modularity::GroundPosMove>().isActiveTracking);

    record().playerCirLv = 5;
    seconds(10);
    ASSERT_EQ(members(), 2);

    const Ref<SceneObject> walker = squad().enemyList[0];
    named("Hero").setPosition({26, 1, 0});
    seconds(10);
    EXPECT_EQ(members(), 0);
    // Leaving the list is not enough: the reference turns null only when the walker itself is
    // destroyed.
    EXPECT_FALSE(walker);
}

TEST_F(Squads, AWalkerAppearsAtTheFirstUnseenPointOrANearerSeenOneAfterIt) {
    // The camera sees what is ahead of the hero.
    const std::pair<std::array<int, 3>, const char*> cases[] = {
        {{10, -30, -20}, "B"}, {{-30, 20, 10}, "C"}, {{-20, 30, 40}, "A"}, {{10, 20, 30}, ""}};
    for (const auto& [z, expected] : cases) {
        musterWalkers(
            fmt::format("[{{name: A, at: [0, 0, {}]}}, {{name: B, at: [0, 0, {}]}}, {{name: C, at: [0, 0, {}]}}]", z[0],
                        z[1], z[2]));
        seconds(2.5f);
        EXPECT_EQ(members() > 0 ? squad().carBornTrans->name() : "", expected);
    }
}

TEST_F(Squads, ABatchSaysWhenItIsWholeAndLosesMembersOfEveryRow) {
    musterBatch({2, 1, 1, 1});
    seconds(0.5f);
    // The rows add up to five, but they arrive over time, so at half a second the batch is
    // incomplete and the mission flag must still be off.
    EXPECT_EQ(members(), 3);
    EXPECT_FALSE(state().isStaratMession);
    seconds(0.6f);
    EXPECT_EQ(members(), 5);
    EXPECT_TRUE(state().isStaratMession);

    // A wrecked vehicle only hides itself, so the aim layer's pruning would never drop it.
    for (const Ref<SceneObject> member : squad().enemyList) member->send("BeAttack", 10000);
    EXPECT_TRUE(runUntil([] { return members() == 0; }, 15));
}

TEST_F(Squads, NeitherLookingAwayNorRunningAwayBeatsABatch) {
    musterBatch({1, 1, 1, 1});
    named("Hero").setPosition({0, 1, 500});
    seconds(12);
    EXPECT_EQ(members(), 4);
}

}  // namespace
