/*
 * Fires the hero's gun at dummies and checks what its bullets hit, how often it repeats and what
 * holds it back. A test calls range() for a new setting, adjusts the gun or the template its
 * bullets are made from, and then fires directly or sets isFiring and lets the automatic fire run.
 * Results are read from the hits on the dummies, the health lost and the number of bullets still
 * in flight.
 */
#include "game/combat/gun.h"

#include "engine/physics/body.h"
#include "game/combat/shots/bullet.h"
#include "support/firing_range.h"

namespace {

class GunOnTheRange : public FiringRange {
protected:
    static projectileActor& gun() { return *skills().projectileActor; }
    // Changes made here reach each bullet fired afterwards, so they have to come before Fire().
    static ExplodingProjectile& bulletTemplate() {
        return gun().bombList[0].bombPrefab->object().get<ExplodingProjectile>();
    }
};

TEST_F(GunOnTheRange, ABulletStopsAtTheFirstThingUnlessItPierces) {
    const struct {
        const char* firstTag;
        int fitIndex;
        bool isPlayer;
        int first, second, healthLost;
    } cases[] = {{"Enemy", 0, true, 1, 0, 0},  {"Car", -1, true, 1, 1, 0},    {"FX", 0, true, 0, 1, 0},
                 {"Player", 0, true, 0, 0, 0}, {"Player", 0, false, 0, 0, 1}, {"Ground", -1, true, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstTag);
        range(dummy("First", 0.3f, 10, c.firstTag) + dummy("Second", 0.3f, 20));
        bulletTemplate().fitIndex = c.fitIndex;
        gun().isPlayer = c.isPlayer;
        gun().Fire();
        seconds(2.1f);
        EXPECT_EQ(hitsOn("First").count(), c.first);
        EXPECT_EQ(hitsOn("Second").count(), c.second);
        EXPECT_EQ(healthLost(), c.healthLost);
        EXPECT_EQ(howMany<ExplodingProjectile>(), 0);
    }
}

TEST_F(GunOnTheRange, ABulletHitsWhatTheMuzzleReachesInto) {
    range(dummy("Near", 0, 10));
    // Puts the dummy right under the muzzle, so the bullet starts in contact with it and never
    // crosses its surface from outside.
    named("Near").setPosition(flat(gun().spawnLocator->position()));
    frames();
    gun().Fire();
    seconds(0.5f);
    EXPECT_EQ(hitsOn("Near").count(), 1);
}

TEST_F(GunOnTheRange, AMissileBulletHomesOrWithoutATargetFliesOn) {
    range(dummy("Ahead", 0.3f, 20));
    bulletTemplate().Missile = true;
    bulletTemplate().projectileSpeed = 600;
    gun().Fire();
    seconds(1);
    EXPECT_EQ(hitsOn("Ahead").count(), 1);

    range("- {tag: Target, at: [60, 30, 0]}");
    gun().Fire();
    seconds(0.3f);
    // The bullet must still exist after 0.3 seconds and have moved sideways beyond x = 5.
    EXPECT_GT(the<ExplodingProjectile>().object().position().x, 5);
}

TEST_F(GunOnTheRange, OnlyRapidAmmunitionRepeatsWhileTheTriggerIsHeld) {
    for (const bool rapid : {false, true}) {
        range();
        gun().bombList[0].rapidFire = rapid;
        gun().bombList[0].rapidFireCooldown = 0.1f;
        gun().rapidFireDelay = 0.14f;
        gun().FireStart();
        seconds(0.9f);
        gun().FireEnd();
        // Waits on after the release so that a late repeat would be counted. Nothing stands in the
        // way, so the bullets in flight equal the shots fired: 4 with rapid fire, otherwise 1.
        seconds(0.5f);
        EXPECT_EQ(howMany<ExplodingProjectile>(), rapid ? 4 : 1);
    }
}

TEST_F(GunOnTheRange, TheFanRisesAndThenDivesAtItsTarget) {
    range();
    bool hasCalledBack = false;
    gun().FireFeiDanStart(Vec3(0, 0, 60), [&] { hasCalledBack = true; });
    seconds(0.25f);
    ASSERT_EQ(howMany<ExplodingProjectile>(), 10);
    // One of the ten rockets is lost on the way. The callback must still come, and the other nine
    // must turn to the target.
    the<ExplodingProjectile>().object().remove();
    seconds(0.1f);
    EXPECT_TRUE(hasCalledBack);
    for (const auto& rocket : findAllInScene<ExplodingProjectile>()) {
        const Vec3 toTarget = Vec3(0, 0, 60) - rocket->object().position();
        EXPECT_LT(angleBetween(rocket->object().get<Body>().velocity, toTarget), 1);
    }
}

TEST_F(GunOnTheRange, TheAutomaticFireHoldsForEachOfItsReasons) {
    range();
    skills().isFiring = true;
    // Pointers let the loop switch each blocking flag on and off in turn.
    for (bool* reason : {&skills().lockFit, &state().isdrive}) {
        *reason = true;
        // Three seconds also give bullets from the round before time to disappear, so the count
        // can be 0.
        seconds(3);
        EXPECT_EQ(howMany<ExplodingProjectile>(), 0);
        *reason = false;
        EXPECT_TRUE(runUntil([] { return howMany<ExplodingProjectile>() > 0; }, 1.1f));
    }
}

TEST_F(GunOnTheRange, AskingForFireEveryFrameFiresNoFaster) {
    List<int> hits;
    for (const bool asks : {false, true}) {
        range(dummy("Ahead", 0.3f, 10));
        skills().isFiring = true;
        // 180 frames are three seconds of play, with the request repeated in each of them in the
        // second round.
        for (int i = 0; i < 180; ++i, frames()) {
            if (asks) skills().OnPutingFireOn();
        }
        hits.push_back(hitsOn("Ahead").count());
    }
    EXPECT_EQ(hits[0], hits[1]);
}

TEST_F(GunOnTheRange, PowerAndLaserAmmunitionArriveOneCycleLate) {
    range(dummy("Ahead", 0.3f, 10));
    skills().normalSkillType = NormalSkillType::激光;
    skills().isFiring = true;
    skills().OnGiftSuperPower();
    ASSERT_TRUE(runUntil([] { return hitsOn("Ahead").count() >= 3; }, 2));
    EXPECT_EQ(hitsOn("Ahead").front(), 5);
    EXPECT_EQ(hitsOn("Ahead").back(), 15);
    // By the third hit the damage has gone from 5 to 15, yet the gun still has its old ammunition
    // type; the laser's follows within the next second.
    EXPECT_EQ(gun().bombType, 0);
    seconds(1);
    EXPECT_EQ(gun().bombType, 19);
}

}  // namespace
