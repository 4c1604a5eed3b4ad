/*
 * Drives the swinger by keys and direct calls between a wall ahead and a building behind, and
 * checks its jumps, blows, climbs, swings and its time in a mech. SetUp() builds the yard and lets
 * half a second pass, and each test then works on that one hero through swinger(), climb(),
 * state() and the camera. Moves take many frames, so the helpers wait with runUntil() for a flag
 * to change before positions are compared. Which way the camera looks decides where a swing goes,
 * so look() comes before a swing to the other side.
 */
#include "game/heroes/swinger/swinger.h"

#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "game/camera/orbit_camera.h"
#include "game/heroes/swinger/climb.h"
#include "game/heroes/swinger/web_line.h"
#include "support/hero_yard.h"

namespace {

using namespace Modularity;

// The hero's z while it holds the wall: 0.3 short of the plane at 12, where its hands and feet
// rest.
constexpr float kWallHold = 11.7f;

class Swinger : public HeroYard {
protected:
    void SetUp() override {
        yard("swinger", dummy("Foe", 40, 0) + "- {use: templates/city/buildings/solid, at: [0, 0, -30]}");
        seconds(0.5f);
    }

    static SPROEEventCtrl& swinger() { return the<SPROEEventCtrl>(); }
    static FreeClimb& climb() { return the<FreeClimb>(); }
    static FreeClimbAnimHook& limbs() { return the<FreeClimbAnimHook>(); }
    void look(float yaw) {
        the<CameraFollow>().rotateY = yaw;
        frames();
    }
    // Waits for inPosition as well as isClimb, because the hero may still be on its way to the
    // wall when the climb begins. A failed ASSERT leaves only this helper, not the test that
    // called it.
    void jumpOntoWall() {
        hero().setPosition({0, 0, 11.5f});
        holdKey("Space", 0.1f);
        ASSERT_TRUE(runUntil([] { return swinger().isClimb && climb().inPosition; }, 2));
    }
    void swing() {
        holdKey("K", 0.1f);
        // Without this check a press that started nothing would pass the wait below at once, as
        // isFly would already be false.
        ASSERT_TRUE(state().isFly);
        ASSERT_TRUE(runUntil([] { return !state().isFly; }, 4));
    }
};

TEST_F(Swinger, AJumpRisesAboutFourAndCanBeRepeatedAtAnyMoment) {
    float highest = 0;
    int takeOffs = 0;
    for (int frame = 0; frame < 180; ++frame) {
        swinger().OnJump();
        // A take-off is counted when m_gravity is lower after the frame than before it. OnJump()
        // is called in each of the 180 frames, yet only four calls may start a jump.
        const float phase = swinger().m_gravity;
        frames();
        takeOffs += swinger().m_gravity < phase;
        highest = std::max(highest, hero().position().y);
    }
    EXPECT_NEAR(highest, 4, 0.4f);
    EXPECT_EQ(takeOffs, 4);
}

TEST_F(Swinger, ItsBlowsChainAndRootItUntilTheLastEnds) {
    named("Foe").setPosition({0, 0, 1.8f});
    holdKey("J", 0.1f);
    // S stays down from here to the end. The hero must not move while the blows run, and the same
    // held key must carry it back once the last is over.
    input().pressKey("S");
    holdKey("J", 0.3f);
    holdKey("J", 0.4f);
    EXPECT_EQ(hero().position().z, 0);
    seconds(0.6f);
    EXPECT_EQ(hitsOn("Foe"), (List<int>{30, 30, 80}));
    EXPECT_LT(hero().position().z, -1);
}

TEST_F(Swinger, OnlyAJumpStartsAClimbWhichPlacesAllFourLimbs) {
    // Walking against the wall for two seconds brings the hero up to it but must not make it take
    // hold.
    holdKey("W", 2);
    EXPECT_GT(hero().position().z, 11.5f);
    EXPECT_FALSE(swinger().isClimb);

    jumpOntoWall();
    seconds(0.5f);
    EXPECT_NEAR(hero().position().z, kWallHold, 0.01f);
    for (const Limb limb : {Limb::LeftFoot, Limb::RightFoot, Limb::LeftHand, Limb::RightHand}) {
        EXPECT_NEAR(animator().joint(limb).position().z, 12, 0.12f);
    }
    for (const Vec3& goal : {limbs().lh, limbs().rh, limbs().lf, limbs().rf}) {
        EXPECT_LT(distance(goal, hero().position()), 2);
    }
}

TEST_F(Swinger, ItClimbsRoundCornersAndOverTheTopButNotIntoTheStreet) {
    jumpOntoWall();
    // Climbing down at the foot of the wall must neither sink the hero into the ground nor make it
    // let go.
    holdKey("S", 2);
    EXPECT_GE(hero().position().y, 0);
    EXPECT_NEAR(hero().position().z, kWallHold, 0.01f);

    holdKey("W", 0.6f);
    holdKey("D", 4);
    // Round the corner the hero faces 270 degrees, and 8.3 keeps the same gap of 0.3 to a side at
    // x = 8.
    EXPECT_NEAR(hero().position().x, 8.3f, 0.01f);
    EXPECT_NEAR(hero().angles().y, 270, 2);

    input().pressKey("W");
    ASSERT_TRUE(runUntil([] { return !swinger().isClimb; }, 5));
    input().releaseKey("W");
    seconds(1.5f);
    EXPECT_NEAR(hero().position().y, 10.1f, 0.11f);
}

TEST_F(Swinger, ASwingPullsItToTheAnchorAndLeavesOneWebEnd) {
    holdKey("K", 0.3f);
    EXPECT_EQ(the<CameraFollow>().distance, 20.33f);
    swinger().OnJump();
    EXPECT_FALSE(swinger().isJump);
    ASSERT_TRUE(runUntil([] { return !state().isFly; }, 2));
    EXPECT_NEAR(distance(hero().position(), swinger().outPos), 0.35f, 0.01f);
    EXPECT_EQ(the<CameraFollow>().distance, 4.59f);
    // A Ref turns false once its object is gone, so the check at the end shows that the second
    // swing removed the first one's web end.
    const Ref<SceneObject> firstEnd = swinger().go;

    seconds(0.2f);
    holdKey("Space", 1.5f);
    look(180);
    swing();
    EXPECT_FALSE(firstEnd);
}

TEST_F(Swinger, ASwingPressInMidBlowLocksNothingAndOneInMidJumpSwings) {
    holdKey("J", 0.1f);
    holdKey("K", 1);
    EXPECT_FALSE(state().isFly);
    // If the refused swing had left a lock behind, this jump would not start.
    holdKey("Space", 0.4f);
    EXPECT_TRUE(swinger().isJump);

    swing();
    EXPECT_GT(hero().position().z, 11);
    EXPECT_FALSE(swinger().isJump);
}

TEST_F(Swinger, APressWithoutAnAnchorKeepsThePendingOne) {
    hero().setPosition({5, 0, -10});
    frames();
    holdKey("K", 0.05f);
    ASSERT_TRUE(state().isFly);
    // Nothing to swing to lies this way, so the second press finds no anchor and the hero must
    // still arrive at the wall of the first.
    look(90);
    swinger().isCountinue = true;
    swinger().IsFlyOnclick();
    ASSERT_TRUE(runUntil([] { return !state().isFly; }, 3));
    EXPECT_GT(hero().position().z, 11);
}

TEST_F(Swinger, AWallLeftInMidMoveDoesNotTakeItBack) {
    jumpOntoWall();
    input().pressKey("W");
    ASSERT_TRUE(runUntil([] { return climb().isLerping; }, 1));
    input().releaseKey("W");
    holdKey("Space", 1.5f);
    // Were the unfinished climbing move still applied, the hero would be drawn back to about 11.7.
    EXPECT_LT(hero().position().z, 9);

    look(180);
    swing();
    EXPECT_LT(hero().position().z, -21);
}

TEST_F(Swinger, TheLineArchesReusesItsCollidersAndHidesItself) {
    Wire& line = the<Wire>();
    line.object().show();
    line.startPos->setPosition({0, 1, 0});
    line.endPos->setPosition({0, 1, 10});
    frames();
    const List<Vec3>& points = line.object().get<LineRenderer>().points;
    ASSERT_EQ(points.count(), line.segment + 1);
    EXPECT_NEAR(points[line.segment / 2].y, 1 + line.offset / 2, 0.01f);

    // Three points make two stretches, and the second call must use the same two colliders again
    // instead of adding two more. The second stretch runs from y = 5 to y = 8, hence the height of
    // 3.
    for (int i = 0; i < 2; ++i) line.AttackCollider({{9, 5, 0}, {9, 5, 2}, {9, 8, 2}}, line.collidersParent, 0.1f);
    ASSERT_EQ(line.colliders.count(), 2);
    EXPECT_EQ(line.collidersParent->child("1").get<CapsuleCollider>().height, 3);

    seconds(3);
    EXPECT_FALSE(line.object().shown());
}

TEST_F(Swinger, InAMechItWalksTheMechAndNeitherJumpsFightsSwingsNorClimbs) {
    yard("swinger", "- {use: templates/combat/mech/boardable, at: [0, -0.14, -40]}");
    seconds(0.5f);
    state().IS = named("Mech");
    state().isdrive = true;
    // Unlike on foot, a stick with one axis at rest walks too.
    for (const auto& [stick, gait] : {std::pair{Vec2(0.3f, 0), 1}, {Vec2(0.01f, 1), 2}, {Vec2(0), 0}}) {
        swinger().Move({stick, 0});
        EXPECT_EQ(named("Mech").get<Animator>().whole("Speed"), gait) << stick.x << ", " << stick.y;
    }
    EXPECT_GT(hero().position().z, 0.1f);

    // The three actions are asked for by key and then by direct call, as each is a way in of its
    // own and both must be closed while isdrive is set.
    for (const char* key : {"Space", "J", "K"}) holdKey(key, 0.1f);
    swinger().OnJump();
    swinger().OnFitClick();
    swinger().IsFlyOnclick();
    EXPECT_FALSE(swinger().isJump || animator().flag("Fit") || state().isFly);

    hero().setPosition({0, 2, 11.5f});  // In the air before the wall: on foot, it would take hold.
    frames(2);
    EXPECT_FALSE(swinger().isClimb);
}

}  // namespace
