/*
 * Drives the two modular heroes, the brute and the flyer, through their handlers in a small yard
 * and checks strikes, carried loads, gait, flight and skills. Fixtures lay out the yard and give
 * short names to the components under test. Some tests press a button handler and wait for its
 * clip, others call handlers such as OnPick and OnFit directly and see the effect at once. Results
 * show in dummies' hits, animator parameters, the hero's position and angles, and the shared
 * state, through which hero and mech also affect each other.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/target_tag.h"
#include "game/heroes/modular/brute.h"
#include "game/heroes/modular/flyer.h"
#include "game/heroes/modular/grab_reach.h"
#include "game/heroes/modular/mover.h"
#include "support/hero_yard.h"

namespace {

using namespace Modularity;

class Brute : public HeroYard {
protected:
    static HulkEventCtrl& brute() { return the<HulkEventCtrl>(); }
    static HoldGameObject& hands() { return the<HoldGameObject>(); }
    static std::string pole(std::string_view name, float x, float z) {
        return fmt::format("\n- {{name: {}, use: templates/city/props/pole, at: [{}, 2.5, {}]}}", name, x, z);
    }
    // Goes through the button and waits for the clip to take hold. Tests that call OnPick directly
    // need no such wait.
    void grab() {
        brute().OnCatchBtnClick();
        seconds(1.5f);
    }
};

TEST_F(Brute, AStrikeTakesTheNearestLivingEnemyAndOtherwiseTheNearestCar) {
    // The far foe and the far car are added to the lists before the near ones, so a strike that
    // took the first entry instead of the nearest would miss.
    yard("brute", dummy("OldFoe", 0, -40) + dummy("Corpse", 0, 1.5f) + dummy("Foe", 2.5f, 0) +
                      dummy("OldCar", 0, -50, "Car") + dummy("Car", -3.5f, 0, "Car"));
    for (const char* name : {"OldFoe", "Corpse", "Foe"}) state().AddEnemy(named(name));
    for (const char* name : {"OldCar", "Car"}) state().AddCar(named(name));
    // At 1.5 the corpse is the nearest of all, and only its health of 0 makes the strike pass it
    // over for the foe at 2.5.
    named("Corpse").get<ArticalTag>().helth = 0;

    brute().OnFit();
    seconds(0.3f);
    EXPECT_EQ(hitsOn("Foe"), List<int>{brute().attackIdamage});
    // The car at 3.5 stays unhurt while a living enemy is in reach.
    EXPECT_TRUE(hitsOn("Corpse").empty() && hitsOn("Car").empty());
    // Striking turns the hero to its target: the foe stands towards +x, which is 90 degrees.
    EXPECT_NEAR(hero().angles().y, 90, 1);

    named("Foe").setPosition({3, 0, 0});  // Exactly the bare reach.
    brute().OnFit();
    // A foe at 3 is no longer inside a reach of 3, so its count stays at 1 and the car takes the
    // strike, although it is farther off at 3.5.
    EXPECT_EQ(hitsOn("Foe").count(), 1);
    EXPECT_EQ(hitsOn("Car").count(), 1);

    brute().OnPick();  // Even empty-handed, this doubles the reach.
    brute().OnFit();
    EXPECT_EQ(hitsOn("Foe").count(), 2);
}

TEST_F(Brute, TheComboWindowClosesASecondAfterTheLastClick) {
    yard("brute");
    brute().OnFitClick();
    seconds(0.5f);
    brute().OnFitClick();
    EXPECT_EQ(animator().whole("FitType"), 1);
    EXPECT_EQ(animator().whole("FitIndex"), 3);
    // By now 1.45 seconds have passed since the first click but only 0.95 since the second, so the
    // window must have been restarted by the second. At 1.25 it is closed and FitType is back at
    // 0.
    seconds(0.95f);
    EXPECT_TRUE(brute().isNextFit);
    seconds(0.3f);
    EXPECT_FALSE(brute().isNextFit);
    EXPECT_EQ(animator().whole("FitType"), 0);
}

TEST_F(Brute, ItHoldsOnePoleWhichHurtsOnlyWhenSwungOrThrown) {
    yard("brute", pole("First", 1, 2) + pole("Second", 30, 0) + dummy("Aside", 2, 3.5f) + dummy("Ahead", -40, 0));
    grab();
    ASSERT_EQ(hands().HasGrabable, Ref(named("First")));
    // The dummy stands beside the pole, so that a pole which hurt while merely being picked up
    // would show here.
    EXPECT_TRUE(hitsOn("Aside").empty());
    // The pole's collider must not push its carrier away.
    EXPECT_NEAR(length(hero().position()), 0, 0.01f);

    // Brought within reach only now, so that the first grab had one candidate. Hands that are full
    // must keep what they hold.
    named("Second").setPosition({-1, 2.5f, 2});
    grab();
    EXPECT_EQ(hands().HasGrabable, Ref(named("First")));

    brute().OnFitClick();
    seconds(1);
    EXPECT_FALSE(hitsOn("Aside").empty());
    // The flag has to drop after the swing, or the pole would go on hurting whatever it brushes
    // while carried.
    EXPECT_FALSE(named("First").get<ArticalTag>().isFit);

    // The reference is kept because the pole disappears 2 seconds after the throw. It then tests
    // false, which a lookup by name could not show.
    const Ref<SceneObject> thrown = named("First");
    hero().setAngles({0, 180, 0});
    named("Ahead").setPosition({1.5f, 0, -12});
    brute().OnThrowBtnClick();
    seconds(1.5f);
    EXPECT_EQ(hitsOn("Ahead"), List<int>{60});
    EXPECT_FALSE(thrown->get<Collider>().isTrigger());
    seconds(0.5f);
    EXPECT_FALSE(thrown);
}

TEST_F(Brute, ATurretWithoutItsTankCanBeGrabbed) {
    yard("brute", pole("Turret", 0, 2));
    // Turned into a turret by its type alone, with no tank in the yard. The grab has to cope with
    // that and still hang it on the hero.
    named("Turret").get<ArticalTag>().articalType = ArticlesType::坦克炮口;
    grab();
    EXPECT_TRUE(named("Turret").isWithin(hero()));
}

TEST_F(Brute, ItsGaitAndLayersFollowTheStickAndTheLoad) {
    yard("brute", pole("Pole", 2, 0));
    PlayerMoveCtrl& mover = the<PlayerMoveCtrl>();
    mover.Move({0, 1, 0});
    EXPECT_GT(hero().position().z, 0.1f);
    // The same full stick gives gait 1 with empty hands and 2 with a load. Layer 1 has the full
    // weight while walking, and layer 2 takes it over once the pause stops the hero.
    EXPECT_EQ(animator().number("Speed"), 1);
    EXPECT_EQ(Vec2(animator().layerWeight(1), animator().layerWeight(2)), Vec2(1, 0));

    grab();
    mover.Move({0, 1, 0});
    EXPECT_EQ(animator().number("Speed"), 2);

    state().gamePause = true;
    mover.Move({0, 1, 0});
    EXPECT_EQ(animator().number("Speed"), 0);
    EXPECT_EQ(Vec2(animator().layerWeight(1), animator().layerWeight(2)), Vec2(0, 1));
}

TEST_F(Brute, InAMechItWalksTheMechWithoutTurning) {
    yard("brute",
         "- {name: Mech, at: [50, 0, 0], components: {Animator: {graph: {parameters: {Speed: int}, states: {Idle: "
         "none}}}}}");
    state().IS = named("Mech");
    state().isdrive = true;
    // The mech's gait follows the tilt: 2 at full, 1 at 0.3 and 0 at rest. The hero's collider is
    // on only while the stick is moved.
    for (const auto& [tilt, gait] : {std::pair{1.0f, 2}, {0.3f, 1}, {0.0f, 0}}) {
        the<PlayerMoveCtrl>().Move({tilt, 0, 0});
        EXPECT_EQ(named("Mech").get<Animator>().whole("Speed"), gait);
        EXPECT_EQ(hero().get<Collider>().enabled(), gait != 0);
    }
    EXPECT_GT(hero().position().x, 0.1f);
    // The stick pushed towards +x would turn a hero on foot to 90. At the controls it moves
    // without turning.
    EXPECT_EQ(hero().angles().y, 0);
}

TEST_F(Brute, ALoadInHandWaitsOutOfSightWhileItRidesTheMech) {
    yard("brute", pole("Pole", 1, 2) + "\n- {use: templates/combat/mech/boardable, at: [0, -0.14, -30]}");
    grab();
    state().IS = named("Mech");
    for (const bool riding : {true, false}) {
        state().isdrive = riding;
        frames();
        EXPECT_EQ(named("Pole").shown(), !riding);
        // Hiding the load must not drop it, or nothing would be left to show again after getting
        // off.
        EXPECT_EQ(hands().HasGrabable, Ref(named("Pole")));
    }
}

// Its clips may still be playing when it boards, and their events must not reach out of the mech.
TEST_F(Brute, FromInsideTheMechItNeitherStrikesNorGrabsNorThrows) {
    yard("brute", pole("Pole", 1, 2) + dummy("Car", 2.5f, 0, "Car") +
                      "\n- {use: templates/combat/mech/boardable, at: [0, -0.14, -30]}");
    state().AddCar(named("Car"));
    // The pole must be within reach first. Otherwise empty hands further down would prove nothing.
    ASSERT_EQ(hands().BeGrabable, Ref(named("Pole")));
    state().IS = named("Mech");
    state().isdrive = true;
    brute().OnPick();
    brute().OnFit();
    seconds(0.3f);
    EXPECT_FALSE(hands().HasGrabable);
    EXPECT_TRUE(hitsOn("Car").empty());
    // A strike would have turned the hero to 90, towards the car.
    EXPECT_EQ(hero().angles().y, 0);

    // Leaves the mech just long enough to pick up the pole, since a throw with empty hands could
    // not show that throwing is held back.
    state().isdrive = false;
    brute().OnPick();
    ASSERT_EQ(hands().HasGrabable, Ref(named("Pole")));
    state().isdrive = true;
    brute().Throw();
    EXPECT_EQ(hands().HasGrabable, Ref(named("Pole")));
}

TEST_F(Brute, ItsStepsCutShortTheLaserOfTheMechInReach) {
    yard("brute", "\n- {use: templates/combat/mech/boardable, at: [0, -0.14, -30]}");
    PlayerSkillCtrlBase& mechSkills = named("Mech").get<PlayerSkillCtrlBase>();
    state().IS = named("Mech");
    // A stick at rest is no step and leaves the mech's laser its 10. No frame runs after IS is set
    // by hand, so the mech, 30 away, cannot withdraw its offer meanwhile.
    the<PlayerMoveCtrl>().Move({0, 0, 0});
    EXPECT_EQ(mechSkills.layzerTime, 10);
    the<PlayerMoveCtrl>().Move({0.3f, 0.3f, 0});
    EXPECT_EQ(mechSkills.layzerTime, 0);
    // The hero's own skill component is a second one and must come out at 0 too.
    EXPECT_EQ(hero().get<PlayerSkillCtrlBase>().layzerTime, 0);
}

class Flyer : public HeroYard {
protected:
    // The foe stands towards +x and the passer-by towards -x, so the hero's angle tells which one
    // it turned to: 90 or 270.
    void SetUp() override { yard("flyer", dummy("Foe", 20, 0) + dummy("Passer", -20, 0, "Enemy", "NPC")); }

    static ZAVAEventCtrl& flyer() { return the<ZAVAEventCtrl>(); }
    static PlayerMoveCtrl& mover() { return the<PlayerMoveCtrl>(); }
    // Asks for lift anew in each frame, as a held button would.
    void thrust(float time) {
        for (int i = 0; i < time * 60; ++i) {
            flyer().MoveVer(1);
            frames();
        }
    }
    // Target and flag are set together. A null target clears both.
    static void lock(Ref<SceneObject> target) {
        state().outPos = target;
        state().isLoackEnemy = static_cast<bool>(target);
    }
};

TEST_F(Flyer, TheStickSetsItsGaitItsStrideAndItsSpeed) {
    // On the ground the direction is the sideways tilt times 90, so 0.3 gives 27 and 0.5 gives 45;
    // in flight it stays 0 even at full tilt. The gait is -2 at rest, -1 for a light tilt of about
    // 0.42 in all, 1 from 0.5 on, and 2 in flight.
    const struct {
        Vec2 stick;
        bool flies;
        float gait, direction, speedUp;
    } cases[] = {
        {{0, 1}, false, 1, 0, 3},  {{0.3f, 0.3f}, false, -1, 27, 1.5f}, {{0.5f, 0}, false, 1, 45, 1.5f},
        {{0, -1}, false, 1, 0, 3}, {{0, 0}, false, -2, 0, 3},           {{1, 0}, true, 2, 0, 1.5f},
    };
    for (const auto& [stick, flies, gait, direction, speedUp] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", stick.x, stick.y));
        mover().isFly = flies;
        mover().Move({stick, 0});
        EXPECT_EQ(animator().number("Speed"), gait);
        EXPECT_NEAR(animator().number("MoveDir"), direction, 0.01f);
        EXPECT_EQ(mover().speedUp, speedUp);
    }
}

TEST_F(Flyer, ThrustLiftsItUntilItCruises) {
    thrust(1.5f);
    EXPECT_NEAR(flyer().addSpeed, 7.1f, 0.15f);
    const float height = hero().position().y;
    EXPECT_GT(height, 15);

    flyer().ChangeFlyCruises();
    // The same thrust that lifted it before must now leave the height alone and carry it forward,
    // at twelve times the mover's speed for one second.
    thrust(1);
    EXPECT_NEAR(hero().position().y, height, 0.01f);
    EXPECT_NEAR(hero().position().z, 4 * mover().speed * 3, 1);
}

TEST_F(Flyer, ItLandsOnARoofWithAPoundThatHoldsItsFire) {
    thrust(1.5f);
    // Set down in the air above a roof whose top is at 10. ChangeMove then ends the flight and
    // lets it drop.
    hero().setPosition({0, 30, 20});
    flyer().ChangeMove();
    // The lock on firing marks the landing. It must hold for at least 1.9 seconds, with the hero
    // resting on the roof, and be gone by 2.1.
    ASSERT_TRUE(runUntil([] { return skills().lockFit; }, 3));
    EXPECT_NEAR(hero().position().y, 10, 0.01f);
    seconds(1.9f);
    EXPECT_TRUE(skills().lockFit);
    EXPECT_NEAR(hero().position().y, 10, 0.01f);
    seconds(0.2f);
    EXPECT_FALSE(skills().lockFit);
}

TEST_F(Flyer, ItTurnsOnAFoeAtOnceAndOnAPasserByAfterASecond) {
    thrust(0.1f);
    EXPECT_TRUE(flyer().weiYan[0]->shown());
    lock(named("Foe"));
    frames();
    EXPECT_NEAR(hero().angles().y, 90, 1);
    // Locking on switches the trails: 0 belongs to the thrust and goes out, 2 comes on.
    EXPECT_FALSE(flyer().weiYan[0]->shown());
    EXPECT_TRUE(flyer().weiYan[2]->shown());

    // A frame without a target ends the first lock, so that the wait for the passer-by starts from
    // nothing.
    lock(nullptr);
    frames();
    lock(named("Passer"));
    seconds(0.9f);
    // After 0.9 seconds there is still no attack, and after 1.1 there is. The foe was faced within
    // a few frames.
    EXPECT_FALSE(animator().flag("IsFit"));
    seconds(0.2f);
    EXPECT_TRUE(animator().flag("IsFit"));
    EXPECT_NEAR(hero().angles().y, 270, 1);
}

TEST_F(Flyer, ItsSkillButtonsPoseItAndAStepCutsTheLaserShort) {
    flyer().GetSkilChange(GiftSkillType::无敌加速跑);
    // The first skill must not set the flag, which shows that the second one does.
    EXPECT_FALSE(state().wuDiTime);
    flyer().GetSkilChange(GiftSkillType::超级强化);
    EXPECT_TRUE(state().wuDiTime);
    EXPECT_EQ(animator().whole("GiftSkill"), 2);
    // Gives the former skill's pose time to end before the laser is started.
    seconds(2);

    flyer().GetSkilChange(GiftSkillType::超级激光);
    seconds(1);
    EXPECT_TRUE(state().isLayzer);
    // A step has to end the laser and release the lock on firing as well. Otherwise the hero could
    // walk but not attack.
    holdKey("W", 0.3f);
    EXPECT_FALSE(state().isLayzer || skills().lockFit);
}

}  // namespace
