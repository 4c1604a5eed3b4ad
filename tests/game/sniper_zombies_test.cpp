/*
 * Lets zombies loose near Jane and checks their strikes, deaths, pay and movement through her lost
 * health, her animation state and the level's counters. Dummies serve where a zombie should stay
 * put; spawned ones walk and attack. Times are taken just before and just after an expected event,
 * so changing a delay in the game means recalculating them here.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "support/sniper_yard.h"

namespace {

class SniperZombiesTest : public SniperYard {
protected:
    static const std::string& janesState() { return jane().object().get<Animator>().stateName(); }
};

TEST_F(SniperZombiesTest, OneInReachStrikesAtOnceThenEveryFiveSecondsAndADazePutsThatOff) {
    const Ref<Zombie> zombie = dummy({0.8f, 0, 0});
    // The first strike needs no wait; the five-second count starts with it. The checks below fall
    // at about 4.8 and 5.1 seconds.
    frames(2);
    EXPECT_EQ(healthLost(), 1);
    EXPECT_EQ(janesState(), "Hurt1");
    seconds(4.8f);
    EXPECT_EQ(healthLost(), 1);
    seconds(0.3f);
    EXPECT_EQ(healthLost(), 2);

    // The daze stops the count, and is added to it too.
    zombie->DaiZhi(2);
    seconds(1);
    EXPECT_TRUE(zombie->object().child("MagicFieldYellow").shown());
    // After the second strike the wait is 5 seconds, plus 2 while the count stands still, plus the
    // 2 added to it: 9 in all. This check comes at about 8.7 seconds, the next at about 9.3.
    seconds(7.6f);
    EXPECT_EQ(healthLost(), 2);
    seconds(0.6f);
    EXPECT_EQ(healthLost(), 3);
}

TEST_F(SniperZombiesTest, AKillPaysAndCountsOffOnceAndSaysWhatItPaid) {
    const Ref<Zombie> walker = dummy({-20, 0, 0});
    const Ref<Zombie> first = dummy({-22, 0, 0}, "tank");
    const Ref<Zombie> second = dummy({-24, 0, 0}, "tank");
    seconds(0.2f);
    EXPECT_EQ(labelAt(named("TanKe"), "Text").text, "2");
    EXPECT_EQ(named("TanKe").localPosition().x, 0);

    walker->BeAttack(5000);
    // The zombie is dead already, so this blow must neither pay nor count again; the total below
    // includes its 5 once.
    walker->BeAttack(5000);
    EXPECT_EQ(ticker(), "Zombie is Down| :5");
    first->BeAttack(5000);
    EXPECT_EQ(ticker(), "Tank is Down| :10");
    seconds(0.2f);
    // One tank is still alive, so the warning must stay until the second dies.
    EXPECT_TRUE(named("TanKe").shown());

    second->BeAttackNoAudio(5000);
    seconds(2.1f);
    EXPECT_EQ(level().coin, 100 + 5 + 10 + 10);
    EXPECT_EQ(level().putongCount + level().tanKeCount, 0);
    EXPECT_FALSE(named("TanKe").shown());
    // A Ref tests false once its object is gone, so all three bodies have been removed by now.
    EXPECT_FALSE(walker || first || second);
}

TEST_F(SniperZombiesTest, SheStaysDownUntilTheLastCrawlerIsGone) {
    const Ref<Zombie> first = dummy({1, 0, 0}, "crawler");
    const Ref<Zombie> second = dummy({2, 0, 1}, "crawler");
    seconds(2);
    EXPECT_EQ(janesState(), "Kicking Out 0");
    EXPECT_EQ(healthLost(), 2);
    // With one crawler left her state must not change, even over three seconds.
    first->BeAttackNoAudio(5000);
    seconds(3);
    EXPECT_EQ(janesState(), "Kicking Out 0");
    second->BeAttackNoAudio(5000);
    EXPECT_TRUE(runUntil([] { return janesState() == "StandUP"; }, 3));
    EXPECT_TRUE(runUntil([] { return janesState() == "Idle"; }, 3));
}

TEST_F(SniperZombiesTest, APullDownThatOutlivesItsCrawlerDoesNothing) {
    SceneObject& crawler = clone(named("Post"));
    jane().BePullDown(crawler);
    crawler.remove();
    // Watches every frame for a second, so even a brief change from Idle would fail the test.
    EXPECT_FALSE(runUntil([] { return janesState() != "Idle"; }, 1));
}

TEST_F(SniperZombiesTest, OneWhoseTargetIsGoneTurnsToHer) {
    const Ref<Zombie> zombie = spawn("walker", {-4, 0, 0});
    SceneObject& bait = clone(named("Post"), Vec3(-30, 0, 0));
    frames();
    zombie->pursue(bait);
    // The bait lies on the far side from her, so the zombie first walks away and must turn round
    // once the bait is gone.
    seconds(1);
    bait.remove();
    EXPECT_TRUE(runUntil([] { return healthLost() > 0; }, 12));
}

TEST_F(SniperZombiesTest, ABarrelKillsAllNearItAndItsFireSetsLatecomersAlight) {
    SceneObject& barrel = named("Barrel");
    const Vec3 at = barrel.position();
    const Ref<Zombie> near[] = {spawn("walker", at + Vec3(2, 0, 0)), spawn("walker", at + Vec3(0, 0, -2))};
    const Ref<Zombie> far = dummy(at + Vec3(6, 0, 0));
    barrel.send("BeAttack", 1);
    // No frame has run since the blow, so the blast must do its damage within the call itself.
    for (const Ref<Zombie>& zombie : near) EXPECT_LE(zombie->blood, 0);
    EXPECT_EQ(far->blood, 1000);

    const Ref<Zombie> late = dummy(at + Vec3(0, 0, 1));
    EXPECT_TRUE(runUntil([&] { return late->object().child("Fire").shown(); }, 6));
    EXPECT_LT(late->blood, 1000);
    // Moved through its Agent, so that navigation continues from the new place, outside the fire.
    late->object().get<Agent>().placeAt(at + Vec3(6, 0, -3));
    seconds(2.1f);
    EXPECT_FALSE(late->object().child("Fire").shown());
}

TEST_F(SniperZombiesTest, TheFinalBossChargesPastHerAndStopsShortOfTheSandbags) {
    const Ref<Zombie> boss = spawn("final_boss", {-6, 0, 0});
    seconds(3);
    EXPECT_GT(healthLost(), 0);
    // Starting at x = -6, the boss must have run more than 13 units, well past her, but not as far
    // as x = 10.
    EXPECT_GT(boss->object().position().x, 7);
    EXPECT_LT(boss->object().position().x, 10);
}

}  // namespace
