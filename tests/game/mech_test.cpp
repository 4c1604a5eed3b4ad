/*
 * Plays scenes with a boardable or hostile mech and checks what its buttons, missiles, footfalls
 * and damage do to the things around it. The tests lay out a range from scene text, call the
 * mech's handlers directly or move the hero, let time pass, and read back hits on named dummies,
 * health lost or flags. Hero and mech meet through the shared state, where IS tells whether a mech
 * is offered and outPos holds the locked target. Missiles need time to fly, so the waits are part
 * of what is tested.
 */
#include "game/combat/mech/mech.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/combat/shots/mech_missile.h"
#include "game/combat/shots/rocket.h"
#include "game/core/target_tag.h"
#include "support/firing_range.h"

namespace {

class MechOnTheRange : public FiringRange {
protected:
    static IsCtrl& mech() { return the<IsCtrl>(); }
    // The frames after the layout give the mech the chance to offer itself to the hero. Tests that
    // press its buttons rely on this, as a press does nothing while the mech is out of reach.
    void rangeWithOwnMech(const std::string& more = "") {
        range("- {use: templates/combat/mech/boardable, at: [0, -0.14, 2]}\n" + more);
        frames();
    }
    void rangeWithHostileMech() { range("- {use: templates/combat/mech/hostile, at: [0, -0.14, 25]}"); }
    // The index picks a child of Expore: 0 is the smoke, 1 the fire and 2 the wreck, in the order
    // the damage test compares them.
    static bool shows(int effect) { return mech().object().child("Expore").child(effect).shown(); }
};

TEST_F(MechOnTheRange, ItOffersItselfOnlyToAHeroOnFootWithinReach) {
    rangeWithOwnMech();
    EXPECT_TRUE(state().IS);
    named("Hero").setPosition({0, 0, -10});
    frames();
    EXPECT_FALSE(state().IS);
    // Called directly, past any button that might be hidden, so the handlers themselves must
    // refuse while no mech is offered.
    mech().ShootStart();
    mech().OnFeiDanBtnClick();
    EXPECT_FALSE(mech().isShootTrue || mech().isShooting);

    state().isFly = true;
    named("Hero").setPosition({0, 2, 0});
    frames();
    EXPECT_FALSE(state().IS);
}

TEST_F(MechOnTheRange, ItsMissilesHitTheLockedTargetNearOrFar) {
    for (const Vec2& place : {Vec2(3, 14), Vec2(-8, 30), Vec2(0, 48)}) {
        rangeWithOwnMech(dummy("Target", place.x, place.y));
        state().outPos = named("Target");
        mech().OnFeiDanBtnClick();
        mech().OnFeiDanBtnClick();
        seconds(5.1f);
        // Two clicks without a frame between them still give one salvo of two missiles, 90 each.
        // The second click must not start another.
        EXPECT_EQ(hitsOn("Target"), (List<int>{90, 90})) << place.y;
    }
}

TEST_F(MechOnTheRange, ASalvoSkipsALostMissileAndTheNextOneWorks) {
    rangeWithOwnMech();
    mech().OnFeiDanBtnClick();
    frames(3);
    findInScene<ISBullect>()->object().remove();
    // The salvo has to end although one of its missiles is gone. If isShooting stayed set, the
    // next click would launch nothing.
    seconds(0.4f);
    EXPECT_FALSE(mech().isShooting);
    mech().OnFeiDanBtnClick();
    // One missile is left of the first salvo, and the new one adds two.
    EXPECT_EQ(howMany<ISBullect>(), 3);
}

TEST_F(MechOnTheRange, QuickTapsLeaveOneBurstRunning) {
    List<int> hits;
    // The run without taps sets the measure for the run with three.
    for (const int taps : {0, 3}) {
        rangeWithOwnMech(dummy("Target", 0, 15));
        state().outPos = named("Target");
        for (int i = 0; i < taps; ++i) {
            mech().ShootStart();
            frames();
            mech().ShootEnd();
        }
        mech().ShootStart();
        seconds(3);
        // Each tap is reckoned to land one hit before its release. What remains belongs to the
        // burst held for 3 seconds, and would exceed the first run's count if a tapped burst were
        // still firing.
        hits.push_back(hitsOn("Target").count() - taps);
    }
    EXPECT_GE(hits[0], 10);
    EXPECT_EQ(hits[0], hits[1]);
}

TEST_F(MechOnTheRange, AFootfallCrushesWhatIsUnderIt) {
    rangeWithOwnMech(dummy("Under", -2, 4) + dummy("Beside", 2, 4));
    mech().OnMoveEffect(0);
    seconds(0.2f);
    EXPECT_EQ(hitsOn("Under"), List<int>{800});
    EXPECT_TRUE(hitsOn("Beside").empty());
}

TEST_F(MechOnTheRange, AHostileOneShowsItsDamageAndFallsOutOfTheLock) {
    rangeWithHostileMech();
    // The shares are of full health and add up: 0.4 leaves the bar at 60, a further 0.3 at 30, and
    // the last 0.5 overshoots by 20 points, where the bar must stop at 0.
    const struct {
        float share, bar;
        bool smoke, fire, wreck;
    } steps[] = {{0.4f, 60, true, false, false}, {0.3f, 30, true, true, false}, {0.5f, 0, true, true, true}};
    for (const auto& step : steps) {
        mech().BeAttack(roundToInt(step.share * static_cast<float>(mech().defcultBlood)));
        EXPECT_NEAR(mech().hpCube->child(0).localScale().x, step.bar, 0.01f);
        EXPECT_EQ((std::array{shows(0), shows(1), shows(2)}), (std::array{step.smoke, step.fire, step.wreck}));
    }
    EXPECT_TRUE(mech().object().get<Animator>().flag("Die"));
    EXPECT_EQ(mech().object().get<ArticalTag>().helth, 0);
}

TEST_F(MechOnTheRange, AHostileOneAnswersHitsWithOneAttack) {
    rangeWithHostileMech();
    named("Hero").get<Collider>().setEnabled(false);  // The sure hits alone, without the bullets.
    mech().BeAttack(1);
    seconds(2);
    mech().BeAttack(1);
    seconds(7.9f);
    // This is 9.9 seconds after the first hit and 7.9 after the second. An attack of its own for
    // the second hit would push the loss past five sure hits of 30.
    EXPECT_EQ(healthLost(), 30 * 5);
    seconds(6);
    EXPECT_EQ(healthLost(), 30 * 5 + 2 * 50);
}

TEST_F(MechOnTheRange, AHostileMissileThatTouchesTwoThingsStrikesOnce) {
    // Set down where the hero stands with its collider already on, the missile touches at once. A
    // loss of 100 would mean that it struck twice.
    range(
        "- {use: templates/combat/mech/missile, at: [0, 0.1, 0], "
        "components: {ISBullect: {isPlayer: false}, BoxCollider: {enabled: true}}}");
    frames(3);
    EXPECT_EQ(healthLost(), 50);
}

TEST_F(MechOnTheRange, ItsOwnSkillComponentNeitherFiresNorScrapsTheHerosDrones) {
    rangeWithOwnMech(dummy("Tank", 0, 20, "Enemy", "坦克"));
    skills().specialSkillType = SpecialSkillType::机器人;  // The hero's: drones, and no rockets of its own.
    seconds(1);
    ASSERT_EQ(state().liaoJiList.count(), 3);
    // A locked target gives the mech's own skill component something to fire at. The drone count,
    // the absence of rockets and the unchanged player then show that it kept still.
    state().outPos = named("Tank");
    state().isLoackEnemy = true;
    seconds(5);
    EXPECT_EQ(state().liaoJiList.count(), 3);
    EXPECT_EQ(howMany<RocketMoce>(), 0);
    EXPECT_EQ(state().player, Ref(named("Hero")));
}

TEST_F(MechOnTheRange, AHostileMissileBurstsOnAnythingButThePlayer) {
    const struct {
        float z;  // The hero stands at 0, and a foe at 10.
        bool hitsFoe;
    } strikes[] = {{0, false}, {10, true}};
    for (const auto& strike : strikes) {
        range(dummy("Foe", 0, 10) + fmt::format(R"(
- {{use: templates/combat/mech/missile, at: [0, 0.1, {}], components: {{ISBullect: {{isPlayer: false}}, BoxCollider: {{enabled: true}}}}}})",
                                                strike.z));
        frames(3);
        EXPECT_EQ(howMany<ISBullect>(), 0);
        EXPECT_EQ(healthLost(), 50);
        // The burst effect and the foe's 90 come only with the missile at 10, while the hero's
        // loss reads 50 in both cases.
        EXPECT_EQ(static_cast<bool>(findNamed("Fx_怪死亡爆炸")), strike.hitsFoe) << strike.z;
        EXPECT_EQ(hitsOn("Foe"), strike.hitsFoe ? List<int>{90} : List<int>{}) << strike.z;
    }
}

}  // namespace
