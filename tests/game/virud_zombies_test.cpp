/*
 * Plays short scenes of the virud arena and measures what zombies, bosses and the hero do to each
 * other. A test stages a yard, places zombies by coordinates around the hero, sends a blow or
 * skill by name, lets time pass and then reads health, positions and leftovers. Distances are
 * chosen just inside and just outside a reach, so a small change of a range turns a test red.
 * Tests that loop stage a new yard for each case and look their objects up again afterwards.
 */
#include "game/combat/skills/hero_skills.h"
#include "game/modes/arena/virud/pickups.h"
#include "game/modes/arena/virud/zombie_attacks.h"
#include "support/virud_yard.h"

namespace {

using namespace ZiroruVirudSpace;

class VirudZombies : public VirudYard {
protected:
    // The box is 4 high and 2 thick, so its faces lie 1 before and 1 behind z: fence(6) can be
    // touched at z = 5, fence(-9) at z = -8 from the hero's side. Doubled braces come out of fmt
    // as single ones.
    static std::string fence(float z) {
        return fmt::format("- {{layer: 14, at: [0, 2, {}], components: {{BoxCollider: {{size: [40, 4, 2]}}}}}}\n", z);
    }
    static float playerZ() { return player().object().position().z; }
};

TEST_F(VirudZombies, ADeathLeavesOneDropAndOneStainThatGoesAgain) {
    yard("", "mustFall: [{propType: 血包}, {propType: 血包}]");
    const Ref<Zombie> victim = stander(10, 0);
    victim->BeAttack(1500);
    // The second blow strikes a zombie that is already dead. The yard offers two drops, so a death
    // counted twice would show as a second pickup.
    victim->BeAttack(1500);
    EXPECT_TRUE(arena()._enemyList.empty());
    EXPECT_EQ(findAllInScene<GetBase>().count(), 1);
    seconds(2.1f);
    EXPECT_FALSE(victim);
    EXPECT_NEAR(distance(named("Stain(Clone)").position(), Vec3(10, 0, 0)), 0, 0.01f);
    seconds(9.2f);
    EXPECT_FALSE(findNamed("Stain(Clone)"));
}

TEST_F(VirudZombies, ABossSkillHitsWithinItsOwnReach) {
    // Rows come in pairs around a limit: skill 0 still hits from 4.4 and no longer from 4.6. Skill
    // 3 does no damage even from 1 away.
    const struct {
        int skill;
        float away;
        int damage;
        bool throws;
    } cases[] = {{0, 4.4f, 2, true},   {0, 4.6f, 0, false}, {1, 1.4f, 2, false}, {1, 1.6f, 0, false},
                 {2, 2.5f, 10, false}, {2, 3.5f, 0, false}, {3, 1, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("skill {} from {}", c.skill, c.away));
        yard(zombie("furnace", 0, 40));
        named("furnace").get<Zombie>().giveUp();
        named("furnace").setPosition({0, 1.15f, c.away});
        named("furnace/Model").send("BoosAtkSkill", c.skill);
        seconds(0.5f);
        EXPECT_EQ(healthLost(), c.damage);
        // The boss stands on the +z side, so a throw goes toward -z and grows with the distance:
        // from 4.4 the hero lands at -4.4 times his bump strength.
        EXPECT_NEAR(playerZ(), c.throws ? -c.away * player().BeBumpStreght : 0, 0.01f);
        EXPECT_EQ(!!findNamed("SpikeWaveStone(Clone)"), c.skill == 2);
    }
}

TEST_F(VirudZombies, AKnockBackTowardAFenceIsShortAndNeverGoesThrough) {
    yard(fence(6));
    player().BeBump({0, 0, 4});
    seconds(0.5f);
    // A push of 4 would carry him 4 times the strength on open ground; toward the fence he gets a
    // tenth of that.
    EXPECT_NEAR(playerZ(), 0.4f * player().BeBumpStreght, 0.01f);
    // Short pushes add up, so one blow proves little. Fifteen more must still leave him before the
    // face at z = 5.
    for (int blow = 0; blow < 15; ++blow) {
        player().BeBump({0, 0, 4});
        seconds(0.5f);
    }
    EXPECT_LT(playerZ(), 5);
}

TEST_F(VirudZombies, AnElitesSecondBlastHurtsWithoutItsEffect) {
    yard(zombie("bloater", 0, 2));
    seconds(1);
    // The first blast costs 3. By the second, which brings the loss to 6, the effect child is
    // already gone, so the damage must not depend on it.
    EXPECT_EQ(healthLost(), 3);
    EXPECT_FALSE(named("bloater").findChild("ExplosionRoundGreen 1"));
    seconds(3);
    EXPECT_EQ(healthLost(), 6);
}

TEST_F(VirudZombies, ADyingBomberHitsTheZombiesNearThePlayer) {
    yard(zombie("bomber", 40, 0));
    // This one is 60 from the bomber but 20 from the hero, the other about 3.6 from the bomber and
    // 38 from the hero. Only a blast measured from the hero hurts the first and spares the second.
    const Zombie& near = stander(-20, 0);
    const Zombie& far = stander(38, 3);
    named("bomber").send("BeAttack", 1000);
    seconds(1);
    EXPECT_EQ(damageTo(near), 100);
    EXPECT_EQ(damageTo(far), 0);
}

TEST_F(VirudZombies, TheFinalBossChargesUpToAFenceOrAFixedWayAndHitsOnce) {
    for (const bool fenced : {true, false}) {
        yard(zombie("virud", 0, 10) + (fenced ? fence(-9) : ""));
        const Zombie& boss = named("virud").get<Zombie>();
        ASSERT_TRUE(runUntil([&] { return boss.isSkill; }, 3));
        // While a charge runs, moveForward holds the place it ends at: 1 short of the fence's face
        // at -8, or -15 without a fence. Both lie beyond the hero, so the boss passes through him.
        EXPECT_NEAR(boss.moveForward.z, fenced ? -7 : -15, 0.05f);
        // A zero moveForward marks the end of the charge. Health is read only then, so a second
        // hit on the way would be counted.
        ASSERT_TRUE(runUntil([&] { return boss.moveForward == Vec3(0); }, 2));
        EXPECT_EQ(healthLost(), 2);
        EXPECT_EQ(boss.nextAtkTime, 4);
    }
}

TEST_F(VirudZombies, ADeadFinalBossStopsChasingAndCharging) {
    // The two starting distances catch the boss in different moves. He is killed once he has come
    // more than 2 closer, so he is surely under way.
    for (const float z : {30.0f, 12.0f}) {
        yard(zombie("virud", 0, z));
        SceneObject& boss = named("virud");
        ASSERT_TRUE(runUntil([&] { return boss.position().z < z - 2; }, 3));
        boss.send("BeAttack", 100000);
        // One frame lets the death take effect before the place is noted; from then on the
        // position must match exactly.
        frames();
        const Vec3 place = boss.position();
        seconds(1);
        EXPECT_EQ(boss.position(), place);
        EXPECT_EQ(healthLost(), 0);
    }
}

TEST_F(VirudZombies, TheShieldKeepsZombiesOutOfReachButStopsNoHit) {
    yard(zombie("walker", 0, 8) + zombie("guard", 8, 0) + zombie("docker", -8, 0));
    player().StartShelder();
    seconds(9);
    EXPECT_EQ(healthLost(), 0);
    // A direct blow costs its full 3 although the shield kept the zombies from doing harm for 9
    // seconds.
    player().BeAttack(3);
    EXPECT_EQ(healthLost(), 3);
    EXPECT_TRUE(runUntil([] { return healthLost() > 3; }, 3));
}

TEST_F(VirudZombies, ABlackHoleTakesAllThatAreNearButTheFinalBoss) {
    yard(zombie("virud", 15, 0) + zombie("smelter", -15, 0));
    // 19 and 21 lie on either side of the hole's reach. The boss at 15 is well within it and still
    // has to survive.
    const Ref<Zombie> near = stander(0, 19);
    const Ref<Zombie> far = stander(0, -21);
    the<PlayerSkillCtrlBase>().InitDarkHole2();
    seconds(3.2f);
    EXPECT_FALSE(near || findNamed("smelter"));
    EXPECT_EQ(damageTo(*far), 0);
    EXPECT_TRUE(named("virud").get<Zombie>().alive());
    EXPECT_EQ(arena()._enemyList.count(), 2) << "the level must not wait for a boss that was swallowed alive";
}

}  // namespace
