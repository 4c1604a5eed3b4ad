/*
 * Musters one shipped unit at a time in front of the hero and follows it through chasing,
 * shooting, being hit and dying, with the hero's lost health and the record as the measure. The
 * helpers find the unit anew on each call, so unit() and hit() need one that is still in the
 * scene, while gone() tells whether it has left. Several tests hit a dead unit again or wait after
 * its death, to show that it neither pays twice nor goes on firing.
 */
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/physics/casts.h"
#include "engine/render/renderer.h"
#include "game/combat/skills/black_hole.h"
#include "game/core/target_tag.h"
#include "game/world/units/ground_mover.h"
#include "game/world/units/helicopter.h"
#include "game/world/units/soldier.h"
#include "game/world/units/tank.h"
#include "support/parade_ground.h"

namespace {

using namespace Modularity;

class CityUnitsTest : public ParadeGround {
protected:
    /// A shipped unit, named "Unit", with further components' settings.
    void musterOne(std::string_view kind, float z, std::string_view components = "", std::string_view more = "") {
        // Doubled braces come out as single ones, so the triple pair wraps the given components in
        // one pair of YAML braces. `more` follows as further entries of the list, outside the
        // unit.
        muster(fmt::format("- {{name: Unit, use: templates/units/{}, at: [0, 0, {}], components: {{{}}}}}\n{}", kind, z,
                           components, more));
    }
    static ArmedUnit& unit() { return the<ArmedUnit>(); }
    static void hit(int damage) { named("Unit").send("BeAttack", damage); }
    // A unit that is merely disabled still counts as present, which the last test relies on.
    static bool gone() { return !findInScene<ArmedUnit>(SceneObject::Search::All); }
    // One character per child of Expore, in order: "xx-" means that the first two stages show.
    static std::string stages() {
        std::string shown;
        for (const auto stage : named("Unit/Expore").children()) shown += stage->shown() ? 'x' : '-';
        return shown;
    }

    static constexpr const char* kChaser = "Modularity.GroundPosMove: {isMovePlayer: true}";
};

TEST_F(CityUnitsTest, EachKindPaysForItsDeathOnceAndLeaves) {
    struct Case {
        const char* kind;
        int extraExperience;
        float staysFor;
    };
    // High thresholds keep the payments from adding up to a new level while the sums are compared.
    record().playerExpLvUp[0] = record().playerCirValueLvUp[0] = 1000;
    for (const Case& c : {Case{"soldier", 0, 5}, Case{"jeep", 0, 5}, Case{"tank", 2, 5}, Case{"helicopter", 0, 0}}) {
        SCOPED_TRACE(c.kind);
        musterOne(c.kind, 40, c.staysFor > 0 ? kChaser : "");
        seconds(1);
        // The small hit shows that the tag follows the health. Of the two large ones, the second
        // strikes a dead unit and must not pay again.
        hit(7);
        EXPECT_EQ(the<ArticalTag>().helth, unit().defaultHp - 7);
        hit(5000);
        hit(5000);
        EXPECT_LE(the<ArticalTag>().helth, 0);
        EXPECT_EQ(record().playerExp, unit().expValue + c.extraExperience);
        EXPECT_EQ(record().playerCirValue, unit().cirValue);
        if (c.staysFor > 0) {
            EXPECT_FALSE(unit().hpCube->shown()) << "an empty bar would hang over the wreck";
            // Still there 4.9 seconds after its death, and gone at 5.1. The helicopter skips this
            // wait and has to be gone within the 0.2 seconds below.
            seconds(c.staysFor - 0.1f);
            EXPECT_FALSE(gone());
        }
        seconds(0.2f);
        EXPECT_TRUE(gone());
        EXPECT_TRUE(state().enemyList.empty());
    }
}

TEST_F(CityUnitsTest, AFallenSoldierStopsNoShots) {
    musterOne("soldier", 30, kChaser);
    // The line runs at height 1 from z 20 to 40, right through the soldier at z 30. It is first
    // checked to be blocked, as otherwise a clear line after the death would prove nothing.
    const auto inTheWay = [] { return castLine({0, 1, 20}, {0, 1, 40}).has_value(); };
    frames();
    ASSERT_TRUE(inTheWay());
    hit(5000);
    frames();
    EXPECT_FALSE(inTheWay());
}

TEST_F(CityUnitsTest, AUnitKilledWhileItAimsFiresNothing) {
    for (const char* kind : {"soldier", "jeep"}) {
        SCOPED_TRACE(kind);
        musterOne(kind, 8, kChaser);
        GroundUnit& shooter = the<GroundUnit>();
        // The unit is killed while it aims, and the wait is then longer than its firing interval,
        // so a shot already under way would show in the lost health.
        ASSERT_TRUE(runUntil([&] { return shooter.isFitPlayer; }, 6));
        const int before = healthLost();
        hit(5000);
        seconds(shooter.fitFrequency + 0.5f);
        EXPECT_EQ(healthLost(), before);
    }
}

TEST_F(CityUnitsTest, TheHealthBarShowsFromAHitUntilTenQuietSeconds) {
    musterOne("soldier", 30, kChaser);
    const SceneObject& bar = *unit().hpCube;
    EXPECT_EQ(bar.localScale().x, 0);
    // Half the health leaves the inner bar at 50 of 100.
    hit(unit().HP / 2);
    seconds(8);
    EXPECT_FLOAT_EQ(bar.child(0).localScale().x, 50);
    // The second hit starts the ten seconds anew: the bar is still up 9.9 seconds after it, 17.9
    // after the first, and is hidden at 10.3.
    hit(1);
    seconds(9.9f);
    EXPECT_EQ(bar.localScale().x, 1);
    seconds(0.4f);
    EXPECT_EQ(bar.localScale().x, 0);
}

TEST_F(CityUnitsTest, AHealthBarIsNotDrawnJustBeforeTheCameraNorBehindIt) {
    musterOne("soldier", 10, kChaser);
    hit(1);
    const SceneObject& bar = *unit().hpCube;
    SceneObject& camera = mainCamera()->object();
    // The bar floats over the soldier's head, at z 10.
    for (const auto& [z, drawn] :
         {std::pair{-7.0f, true}, std::pair{8.5f, false}, std::pair{12.0f, false}, std::pair{6.0f, true}}) {
        camera.setPosition({0, 3, z});
        frames();
        for (const Ref<Renderer> part : bar.findAllBelow<Renderer>()) EXPECT_EQ(part->enabled(), drawn) << z;
    }
}

TEST_F(CityUnitsTest, AChaserStopsShortShootsOneShotAtATimeAndIsLeftBehind) {
    musterOne("soldier", 30,
              "Modularity.GroundPosMove: {isMovePlayer: true, trackingDis: [2, 10]},"
              "Modularity.SliodeEnemyCtrl: {fitArea: [3, 12], fitDamageArea: [4, 4], fitFrequency: 0.9}");
    seconds(2);
    EXPECT_EQ(state().enemyList.count(), 1);
    EXPECT_EQ(healthLost(), 0);
    seconds(6);
    EXPECT_NEAR(distanceToHero("Unit"), 9, 1.5f);
    EXPECT_EQ(the<Animator>().whole("AttackType"), the<SliodeEnemyCtrl>().fitType);
    const int before = healthLost();
    seconds(5);
    // Equal ends of fitDamageArea fix a shot at 4 points, and an interval of 0.9 fits five shots
    // into five seconds: 5 * 4 = 20. Bursts would cost more.
    EXPECT_EQ(healthLost() - before, 20);

    // The hero jumps far away, and the soldier is removed without having been killed.
    named("Hero").setPosition({0, 1, -60});
    seconds(0.3f);
    EXPECT_TRUE(gone());
    EXPECT_TRUE(state().enemyList.empty());
}

TEST_F(CityUnitsTest, APatrolWalksItsRouteChasesWhenHitAndGivesUpAtItsLeash) {
    musterOne("soldier", 30,
              "Modularity.GroundPosMove: {moveDirGroup: /Route, isMoveOrder: true, activeTrackingDis: 12}",
              "- {name: Route, children: [{place: [[0, 0, 30], [6, 0, 30]]}]}");
    const SceneObject& walker = named("Unit");
    // The route leads between x 0 and 6, so passing 4.5 and then 1.5 shows a walk out and back.
    EXPECT_TRUE(runUntil([&] { return walker.position().x > 4.5f; }, 5));
    EXPECT_TRUE(runUntil([&] { return walker.position().x < 1.5f; }, 5));
    hit(1);
    // The hit draws the soldier off its route towards the hero. Beyond its leash it turns round
    // and is back near z 30.
    EXPECT_TRUE(runUntil([&] { return walker.position().z < 20; }, 4));
    EXPECT_TRUE(runUntil([&] { return walker.position().z > 28; }, 10));
    EXPECT_EQ(healthLost(), 0) << "one that does not track never attacks";

    // This message carries no amount and kills outright, paying like any other death.
    named("Unit").send("BeAttackCar");
    EXPECT_LT(unit().HP, 0);
    EXPECT_FALSE(unit().hpCube->shown());
    EXPECT_EQ(record().playerExp, unit().expValue);
}

TEST_F(CityUnitsTest, VehiclesShowTheirDamageStages) {
    for (const auto& [kind, wrecked] : {std::pair{"jeep", "xxx"}, std::pair{"tank", "--x"}}) {
        musterOne(kind, 40);
        for (const auto& [percent, expected] : {std::pair{75, "---"}, std::pair{65, "x--"}, std::pair{35, "xx-"}}) {
            // Takes off exactly what brings the health down to the given percentage. With a
            // defaultHp of 200, 75 percent is 150, so a full unit is hit for 50. The first stage
            // thus appears between 75 and 65 percent, the second between 65 and 35.
            hit(unit().HP - unit().defaultHp * percent / 100);
            EXPECT_EQ(stages(), expected) << kind;
        }
        hit(5000);
        EXPECT_EQ(stages(), wrecked);
    }
}

TEST_F(CityUnitsTest, ATankShellCostsOnePointAndOnlyATornOffTurretStays) {
    for (const bool torn : {false, true}) {
        musterOne("tank", 15);
        ASSERT_TRUE(runUntil([] { return healthLost() > 0; }, 6));
        EXPECT_EQ(healthLost(), 1);
        // A copy of the list, taken while the tank still exists, since the tank and its own list
        // are gone by the time the parts are checked.
        const List<Ref<SceneObject>> parts = the<TankEnemyCtrl>().ex;
        torn ? named("Unit").send("BeAttackTerminates") : hit(5000);
        // The first part comes loose in both kinds of death. What differs is whether it is still
        // lying there after 5.2 seconds.
        EXPECT_FALSE(parts[0]->parent());
        seconds(5.2f);
        EXPECT_EQ(static_cast<bool>(parts[0]), torn);
        EXPECT_FALSE(parts[1]);
        EXPECT_EQ(healthLost(), 1);
    }
}

TEST_F(CityUnitsTest, TheHelicopterClearsABuildingSettlesInItsBandAndFires) {
    musterOne("helicopter", 70, "", "- {layer: 8, at: [0, 10, 45], components: {BoxCollider: {size: [20, 20, 10]}}}");
    named("Unit").moveBy(kUp * 15.0f);
    const AirMove& helicopter = the<AirMove>();
    const auto offset = [] { return named("Unit").position() - named("Hero").position(); };
    for (int frame = 0; frame < 25 * 60; ++frame) {
        frames();
        const Vec3 fromBuilding = glm::abs(named("Unit").position() - Vec3(0, 10, 45));
        // The box reaches 10, 10 and 5 units from its centre. The limits are one unit smaller, so
        // brushing its surface is allowed but flying through it is not.
        ASSERT_FALSE(fromBuilding.x < 9 && fromBuilding.y < 9 && fromBuilding.z < 4) << frame;
    }
    EXPECT_NEAR(length(flat(offset())), helicopter.disPlayer, 0.2f);
    EXPECT_NEAR(offset().y, helicopter.plyerHeight.y, 0.2f);
    const int before = healthLost();
    seconds(10 * helicopter.attackFrequencyDefacult);
    // Ten firing intervals cost about ten points. One more or less is allowed, as the wait may
    // begin anywhere between two shots.
    EXPECT_NEAR(healthLost() - before, 10, 1);
}

TEST_F(CityUnitsTest, AHelicopterInABlackHoleStaysInPlayAndLeavesNoWreck) {
    musterOne("helicopter", 20);
    unit().setEnabled(false);
    seconds(1);
    ASSERT_FALSE(gone());
    // Read before the hit, because a helicopter leaves as soon as it dies and unit() would then
    // find nothing.
    const int experience = unit().expValue;
    named("Unit").setParent(createObject("Hole").add<BlackHole>().object());
    hit(1000);
    EXPECT_EQ(record().playerExp, experience);
    EXPECT_FALSE(findNamed("HelicopterWreck(Clone)"));
}

}  // namespace
