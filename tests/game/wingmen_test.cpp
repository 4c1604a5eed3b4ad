/*
 * Calls the hero's drones by switching the special skill, then checks their number, the hits they
 * take for him and when they open fire. The list in the game state holds the drones in service,
 * while howMany counts those that exist in the scene. Targets are set up through a spawner's list
 * of soldiers, which the range itself does not have.
 */
#include "engine/audio/mixer.h"
#include "game/combat/drones/modular_drone.h"
#include "game/world/units/wanted_spawner.h"
#include "support/firing_range.h"

namespace {

class Wingmen : public FiringRange {
protected:
    static int listed() { return state().liaoJiList.count(); }
    static WingmanDrone& first() { return state().liaoJiList[0]->get<WingmanDrone>(); }
    void callDrones() {
        skills().specialSkillType = SpecialSkillType::机器人;
        seconds(1);
    }
    // The spawner is disabled before any frame runs, so it sends no units of its own and serves
    // only to list the soldier.
    static void addSpawnerWith(std::string_view soldier) {
        auto& spawner = createObject("BornEnemySystem").add<Modularity::BornEnemySystem>();
        spawner.setEnabled(false);
        spawner.enemysInfo.normalEnemyList.add(named(soldier));
    }
};

TEST_F(Wingmen, TheSwitchBringsAllAndLossesComeBackOneByOne) {
    range();
    callDrones();
    ASSERT_EQ(listed(), 3);
    // Each drone leaves the list during its own blow, as the next line sees without a frame
    // between. Replacements then come singly: one after 1.1 seconds, three by 5.1.
    for (const Ref<SceneObject> drone : state().liaoJiList) drone->send("BeAttack", 100);
    EXPECT_EQ(listed(), 0);
    seconds(1.1f);
    EXPECT_EQ(howMany<WingmanDrone>(), 1);
    seconds(4);
    EXPECT_EQ(listed(), 3);

    skills().specialSkillType = SpecialSkillType::火箭弹;
    seconds(2.1f);
    EXPECT_EQ(howMany<WingmanDrone>(), 0);
}

TEST_F(Wingmen, TheOldestTakesThirtyHitsForTheHero) {
    range();
    callDrones();
    for (int i = 0; i < 31; ++i) state().HPChange(5);
    EXPECT_EQ(listed(), 2);
    // A hit costs a drone 1 blood whatever its damage. Thirty use up the first, the thirty-first
    // takes the next from 30 to 29, and the hero loses nothing.
    EXPECT_EQ(first().blood, 29);
    EXPECT_EQ(healthLost(), 0);
}

TEST_F(Wingmen, TheyWaitInSilenceUntilAUnitIsNearAndThenShootIt) {
    range(dummy("Soldier", 0, 18));
    skills().rebortClass.fireList.resize(2);
    callDrones();
    const auto hasSounded = [] { return mixer().volumeOf("sounds/robot_attack") > 0; };
    EXPECT_FALSE(runUntil(hasSounded, 2)) << "without a spawner";
    addSpawnerWith("Soldier");
    EXPECT_FALSE(runUntil(hasSounded, 2)) << "out of range";

    // From 18 away the soldier was left alone although listed; 13 is within range.
    named("Soldier").setPosition({0, 0, 13});
    EXPECT_TRUE(runUntil(hasSounded, 1));
    seconds(3);
    EXPECT_GE(hitsOn("Soldier").count(), 12);
    EXPECT_NEAR(first().object().distanceTo(named("Soldier")), 5, 0.2f);
}

}  // namespace
