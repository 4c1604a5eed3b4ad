/*
 * Runs the shipped army scene and compares the units on the spawner's lists with the row its own
 * table holds for the wanted level. Tests set playerCirLv or the game type, wait for the spawner's
 * periodic check and count again. Expected numbers are mostly read from the table, so changing the
 * shipped rows does not break them. The last test leaves the units aside and checks the road point
 * instead.
 */
#include "game/world/units/wanted_spawner.h"

#include "game/world/units/road_tracker.h"
#include "support/parade_ground.h"

namespace {

using Counts = std::array<int, 4>;

class WantedSpawnerTest : public ParadeGround {
protected:
    /// The shipped spawner and road points, with the hero at a junction.
    void musterArmy() {
        muster("- include: scenes/city/army");
        seconds(0.6f);
    }
    static auto& table() { return the<Modularity::BornEnemySystem>().enemysInfo; }
    // The order is soldiers, armored cars, helicopters, tanks; askedFor must keep the same order,
    // since the arrays are compared whole.
    static Counts alive() {
        return {table().normalEnemyList.count(), table().armoredCarList.count(), table().armoredHelicopterList.count(),
                table().tankeList.count()};
    }
    // Levels start at 1 and rows at 0, so level 1 reads row 0 and level 0 must not be asked for.
    // Entry 1 of a row is skipped because it has no place among the four counts.
    static Counts askedFor(int level) {
        const auto& row = table().bornEnemyInfo[level - 1].bornE;
        return {row[0].enemyTypeIndex, row[2].enemyTypeIndex, row[3].enemyTypeIndex, row[4].enemyTypeIndex};
    }
};

TEST_F(WantedSpawnerTest, AnswersEachLevelWithItsRowAndReplacesLosses) {
    musterArmy();
    seconds(5);
    record().playerCirLv = 1;
    seconds(1.9f);
    // The spawner does not answer at once: nothing has come after 1.9 seconds, the full row by
    // 4.2.
    EXPECT_EQ(alive(), Counts{});
    seconds(2.3f);
    EXPECT_EQ(alive(), askedFor(1));

    record().playerCirLv = 9;
    seconds(table().timeJudgeEnemtCount);
    // Level 9 is beyond the five rows and is brought back to 5 in the record itself.
    EXPECT_EQ(record().playerCirLv, 5);
    EXPECT_EQ(alive(), askedFor(5));

    // Hiding a unit takes it off its list at once, since the counts must differ before another
    // frame runs.
    for (const auto* list : {&table().normalEnemyList, &table().armoredHelicopterList, &table().tankeList}) {
        (*list)[0]->hide();
    }
    EXPECT_NE(alive(), askedFor(5));
    seconds(table().timeJudgeEnemtCount + 1);
    EXPECT_EQ(alive(), askedFor(5));
}

TEST_F(WantedSpawnerTest, SendsNoVehiclesAfterAFlyingHero) {
    musterArmy();
    state().isFly = true;
    record().playerCirLv = 5;
    seconds(5);
    EXPECT_EQ(alive(), (Counts{askedFor(5)[0], 0, askedFor(5)[2], 0}));
}

TEST_F(WantedSpawnerTest, TheSiegeHoldsTheTopLevelWithALargerRowAndClearsTheStreets) {
    // Set before muster, so that InitGame and the first frame already run as a siege.
    vars().gameType = GameType::SIEGE_GAME;
    muster(R"(
- include: scenes/city/army
- {components: {AiBornCenter: {}}, children: [{name: Traffic_NPC}, {name: Traffic_Car}]})");
    seconds(2);
    // The test never sets a level; the siege alone raises it to 5.
    EXPECT_EQ(record().playerCirLv, 5);
    EXPECT_EQ(alive()[0], 7);
    EXPECT_EQ(alive()[1], 3);
    EXPECT_FALSE(named("Traffic_NPC").shown() || named("Traffic_Car").shown());
}

TEST_F(WantedSpawnerTest, TheRoadPointIsWithinReachWhereverTheHeroLooks) {
    musterArmy();
    SceneObject& camera = *findTagged("MainCamera");
    for (const Vec3& place : {Vec3(0, 1, -3), Vec3(10, 1, 0), Vec3(56, 1, 40), Vec3(-20, 1, 58)}) {
        for (int yaw = 0; yaw < 360; yaw += 45) {
            named("Hero").setPosition(place);
            camera.setRotation(fromYaw(static_cast<float>(yaw)));
            // The camera sits 7 behind the hero and 2 above him, turned with the yaw. At yaw 0
            // that is (0, 2, -7) from him, the same offset as in the staged scene.
            camera.setPosition(place + kUp * 2.0f - camera.forward() * 7.0f);
            seconds(0.6f);
            EXPECT_LT(distance(the<TrafficSystem_4>().outPoint->position(), place), 45) << place.x << " " << yaw;
        }
    }
}

}  // namespace
