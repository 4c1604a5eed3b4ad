/*
 * Fires the hero's gift skills on the firing range and checks whom they hurt, how long they last
 * and that they let go of everything they hold. Each test calls range() to set up the hero with
 * its dummies, starts skills directly or by name, lets time pass and reads the recorded hits.
 * While a skill runs it holds shared locks, the animator's speed and the aura, and
 * expectNothingHeld() checks that all of these were given back.
 */
#include "engine/animation/animator.h"
#include "game/combat/damage_areas.h"
#include "game/combat/shots/beam.h"
#include "game/combat/shots/energy_ball.h"
#include "game/combat/skills/black_hole.h"
#include "support/firing_range.h"

namespace {

class GiftSkills : public FiringRange {
protected:
    static Animator& pose() { return named("Hero").get<Animator>(); }
    static void useEverySkill() {
        for (const char* skill : {"InitSuperLayzerSkill", "OnGiftSuperPower", "OnGiftAirburstBomb", "OnGiftRecower",
                                  "InitDarkHole", "OnWuDiBtnClick", "OnLayZerClick", "OnFitGroundClick", "FallDown"}) {
            named("Hero").send(skill);
        }
    }
    // A skill that ends without undoing one of these would leave the hero locked, frozen or
    // glowing.
    static void expectNothingHeld() {
        EXPECT_FALSE(skills().lockFit || state().isLayzer || state().lockSecoundUI || state().wuDiTime);
        EXPECT_EQ(skills().fitLV, 0);
        EXPECT_EQ(pose().speed, 1);
        EXPECT_FALSE(named("Hero/Kit/Aura").shown());
        EXPECT_EQ(howMany<MagicFit>(), 0);
    }
};

TEST_F(GiftSkills, WithoutItsEntryASkillDoesNothing) {
    range();
    skills().giftSkillInfo.clear();
    // The number of components must not change either, which shows that no effect was created for
    // a skill without an entry.
    const std::size_t before = componentsInScene().size();
    useEverySkill();
    expectNothingHeld();
    EXPECT_EQ(componentsInScene().size(), before);
}

TEST_F(GiftSkills, AllEndByThemselvesOrWhenTheHeroIsDeactivated) {
    range();
    useEverySkill();
    seconds(12);
    expectNothingHeld();

    useEverySkill();
    seconds(0.7f);
    // Hides the hero while the skills are under way, so the clean-up can't wait for them to run
    // out.
    named("Hero").hide();
    frames();
    expectNothingHeld();
    EXPECT_FALSE(skills().yuanQidan);
    seconds(5);
    EXPECT_EQ(howMany<BlackHole>(), 0);
}

TEST_F(GiftSkills, ASecondSuperPowerCountsDownTwiceAsFast) {
    range();
    skills().OnGiftSuperPower();
    seconds(6.5f);
    skills().OnGiftSuperPower();
    // Both levels still hold 4 seconds after the second use and are gone together 1.2 seconds
    // later; the first doesn't end on its own.
    seconds(4);
    EXPECT_EQ(skills().fitLV, 2);
    seconds(1.2f);
    EXPECT_EQ(skills().fitLV, 0);
}

TEST_F(GiftSkills, TheEnergyBallFliesThroughAWallAndBurstsAmongEnemies) {
    // Near and Car stand equally far to either side, so only the tag explains 160 against 80. The
    // box on layer 8 lies right in the ball's path.
    range(dummy("Near", 4, 14) + dummy("Car", -4, 14, "Car") + dummy("Far", 0, 25) +
          "- {layer: 8, at: [0, 5, 3], components: {BoxCollider: {size: [10, 10, 1]}}}");
    skills().OnGiftAirburstBomb();
    skills().InitSuperLayzerSkill();
    EXPECT_FALSE(state().lockSecoundUI) << "the laser is refused while the ball is held";
    seconds(0.5f);
    // The first call makes the ball and holds it; this second one lets it fly.
    skills().OnGiftAirburstBomb();
    EXPECT_EQ(howMany<ProjectileMoverPlayer>(), 1);
    seconds(2.1f);
    EXPECT_EQ(hitsOn("Near"), List<int>{80});
    EXPECT_EQ(hitsOn("Car"), List<int>{160});
    EXPECT_TRUE(hitsOn("Far").empty());
    EXPECT_FALSE(skills().lockFit);
}

TEST_F(GiftSkills, TheSuperLaserBurnsTheAimPointForTenSeconds) {
    range(dummy("Aimed", 0, 30) + dummy("AtTheOrigin", 1.5f, 0));
    state().outPoint = {0, 1, 30};
    skills().InitSuperLayzerSkill();
    seconds(10.35f);
    EXPECT_EQ(pose().speed, 0);
    // About 200 hits in ten seconds is one every 0.05 seconds.
    EXPECT_NEAR(hitsOn("Aimed").count(), 200, 2);
    EXPECT_TRUE(hitsOn("AtTheOrigin").empty());
    seconds(0.1f);
    expectNothingHeld();
}

TEST_F(GiftSkills, TheHealRoundsItsFiftySteps) {
    // Healing comes in fifty equal steps of a rounded size. 24 / 50 = 0.48 rounds to 0, 74 / 50 =
    // 1.48 to 1, which heals 50, and 75 / 50 = 1.5 to 2, which would heal 100 but stops at full
    // health after 75.
    for (const auto& [missing, healed] : {std::pair{24, 0}, {74, 50}, {75, 75}}) {
        range();
        health() -= missing;
        skills().OnGiftRecower();
        seconds(6);
        EXPECT_EQ(missing - healthLost(), healed);
    }
}

TEST_F(GiftSkills, TheGroundPoundAndTheLandingShockHurtWhatIsNear) {
    range(dummy("Near", 0, 6) + dummy("Far", 0, 12));
    skills().OnFitGroundClick();
    seconds(0.5f);
    const Ref<SceneObject> shock = skills().FallDown();
    seconds(3.1f);
    // One hit comes from the ground pound and one from the shock.
    EXPECT_EQ(hitsOn("Near").count(), 2);
    EXPECT_TRUE(hitsOn("Far").empty());
    EXPECT_FALSE(shock);
}

TEST_F(GiftSkills, TheBlackHoleTakesWhatIsWithinFiftyOfTheHero) {
    range(dummy("In", 0, -49, "Car") + dummy("Out", 0, 51, "Car") + dummy("Gone", 5, 5, "Car"));
    for (const char* name : {"In", "Out", "Gone"}) state().AddCar(named(name));
    // Holds on to the target itself, since a search by name would fail once the hole has swallowed
    // it.
    const Ref<RangeDummy> taken = named("In").get<RangeDummy>();
    skills().InitDarkHole();
    EXPECT_EQ(the<BlackHole>().object().position(), Vec3(0, 6, 3));
    seconds(2);
    // Removes a registered car while the hole is active, which must not disturb the others.
    named("Gone").remove();
    seconds(2.1f);
    EXPECT_EQ(taken->hits, List<int>{1000});
    seconds(1);
    EXPECT_FALSE(taken);
    EXPECT_TRUE(hitsOn("Out").empty());
}

}  // namespace
