/*
 * Tests the animator by staging small graphs written as text, letting frames or seconds pass and
 * reading back poses, states and events. The fixture's helpers build one Actor, either with two
 * plain children or on the figure rig, and give it a Stagehand that records events and steers the
 * right hand. Clips here last one second unless they state a length, and the moves they key are
 * added to a part's rest position, which for Box is 1 and for Lid 0.
 */
#include "engine/animation/clip_player.h"
#include "support/game_test.h"

namespace {

/// Notes the events that reach it, and reaches for a point in the limb pass.
class Stagehand : public Component {
public:
    std::string heard;
    Vec3 goal{0};
    float weight = 0;

    void Step() { heard += "step "; }
    void Strike(int power) { heard += fmt::format("strike{} ", power); }
    static void describe(Description<Stagehand>& d) { OPERATIONS(d, Step, Strike); }

private:
    void onLimbPass(int) override { object().get<Animator>().setLimbGoal(Limb::RightHand, goal, weight); }
};

struct Swatch : Component {
    Color color;
    static void describe(Description<Swatch>& d) { SETTINGS(d, color); }
};

class Animation : public GameTest {
protected:
    /// An object with the children Box and Lid, which `graph` moves.
    Animator& animate(const std::string& graph, const std::string& type = "Animator") {
        content().define("test/graph", graph);
        stage("- {name: Actor, children: [{name: Box, at: [0, 1, 0]}, {name: Lid}], components: {" + type +
              ": {graph: test/graph}}}");
        stagehand = named("Actor").add<Stagehand>();
        return the<Animator>();
    }
    Animator& animateRig(const std::string& state) {
        stage("- {name: Actor, use: models/figures/rig, components: {Animator: {graph: {states: {Only: " + state +
              "}}}}}");
        stagehand = named("Actor").add<Stagehand>();
        return the<Animator>();
    }
    static SceneObject& part(std::string_view name) { return *named("Actor").findDescendant(name); }
    static float height(std::string_view name) { return part(name).localPosition().y; }

    Ref<Stagehand> stagehand;
};

TEST_F(Animation, TransitionsFollowParametersAndUnkeyedPartsReturnToRest) {
    Animator& animator = animate(R"(
parameters: {Speed: float, Kind: int, Hit: trigger}
states:
  Idle: {clip: {}}
  Move: {clip: {move: {Box: 2}}}
  Hurt: {clip: {length: 0.5}, then: Idle}
  Dead: {clip: {}}
transitions:
  - {from: Idle, to: Move, if: Speed > 0.1, fade: 0.5}
  - {from: any, to: Dead, if: Kind == 1}
  - {from: any, to: Hurt, if: Hit})");
    frames();
    // A whole number set on a float parameter is converted, so 1 > 0.1 starts the fade to Move.
    animator.setWhole("Speed", 1);
    animator.setNumber("Unknown", 1);
    seconds(0.25f);
    EXPECT_TRUE(animator.isIn("Base Layer.Move"));
    // Move lifts Box from 1 to 3, and 0.25 of the 0.5 second fade has passed: (1 + 3) / 2 = 2.
    EXPECT_NEAR(height("Box"), 2, 0.01f) << "half way through the fade";

    // On a float, false counts as 0, which keeps Idle from going straight back to Move later.
    animator.setFlag("Speed", false);
    animator.trigger("Hit");
    seconds(0.5f);
    EXPECT_EQ(animator.stateName(), "Hurt");
    EXPECT_FLOAT_EQ(height("Box"), 1);
    frames();
    EXPECT_EQ(animator.stateName(), "Idle");

    // Kind is whole, so 1.7 is cut to 1 and meets Kind == 1; rounding to 2 would not.
    animator.setNumber("Kind", 1.7f);
    seconds(2);
    EXPECT_TRUE(animator.isIn("Dead"));
    EXPECT_NEAR(animator.progress(), 2, 0.01f) << "a condition that goes on holding must not restart the state";
}

TEST_F(Animation, EventsComeOncePerCycleAtAnySpeed) {
    Animator& animator = animate(R"(
states:
  Walk: {clip: {loop: true, events: {0: Step}}, events: {0.5: Strike 2}}
  Once: {clip: {events: {1: Strike 7}}, speed: 2})");
    // Playing the state that already runs must not restart it. At 60 frames a second the 110
    // frames cover 1.83 cycles: steps at 0 and 1, strikes at 0.5 and 1.5.
    for (int i = 0; i < 110; ++i) {
        animator.play("Walk");
        frames();
    }
    EXPECT_EQ(std::exchange(stagehand->heard, ""), "step strike2 step strike2 ");
    // One frame now spans 120 / 60 = 2 seconds, from 1.83 to 3.83, and still owes each event of
    // both cycles.
    animator.speed = 120;
    frames();
    EXPECT_EQ(std::exchange(stagehand->heard, ""), "step strike2 step strike2 ");
    animator.speed = 1;
    // Walk is 0.17 seconds short of its next step when the half-second fade begins, yet only the
    // strike of Once may be heard.
    animator.crossFade("Once", 0.5f);
    seconds(2);
    EXPECT_EQ(stagehand->heard, "strike7 ");
}

TEST_F(Animation, BlendsAndMaskedLayersMixPoses) {
    Animator& animator = animate(R"(
parameters: {Speed: float 0.5}
states:
  Move: {blend: Speed, clips: {0: {move: {Box: 0, Lid: 0}}, 2: {move: {Box: 4, Lid: 4}}}}
layers:
  Top: {weight: 0.5, joints: [Lid], states: {Free: none, Lift: {clip: {move: {Box: 9, Lid: 9}}}}})");
    frames();
    // Speed 0.5 lies a quarter of the way from 0 to 2, so the blend gives 4 * 0.25 = 1.
    EXPECT_FLOAT_EQ(height("Lid"), 1);
    animator.play("Lift");
    frames();
    // Box is not among the layer's joints and keeps 1 + 1 = 2, while Lid takes half of Top's 9 and
    // half of the base's 1.
    EXPECT_FLOAT_EQ(height("Box"), 2);
    EXPECT_FLOAT_EQ(height("Lid"), 5);
    // Beyond the last clip the blend stays at it: 1 + 4 = 5.
    animator.setNumber("Speed", 50);
    seconds(2);
    EXPECT_FLOAT_EQ(height("Box"), 5);
}

TEST_F(Animation, DisablingHoldsButDeactivatingStartsAfresh) {
    Animator& animator = animate("states: {Walk: {clip: {loop: true, travel: [0, 0, 2]}}, Rest: none}");
    animator.rootMotion = true;
    // The quarter turn points the clip's travel along x, at 2 units a cycle.
    animator.object().setAngles({0, 90, 0});
    seconds(1.5f);
    animator.setEnabled(false);
    seconds(1);
    animator.setEnabled(true);
    setTimeScale(0);
    seconds(1);
    // The first 1.5 cycles gave 3; neither the disabled second nor the one at time scale 0 adds to
    // it.
    EXPECT_NEAR(animator.object().position().x, 3, 0.05f);
    animator.realTime = true;
    seconds(1);
    EXPECT_NEAR(animator.object().position().x, 5, 0.05f);

    animator.play("Rest");
    // Showing the object again enters the first state, not the one it was hidden in.
    animator.object().hide();
    animator.object().show();
    EXPECT_TRUE(animator.isIn("Walk"));
    animator.play("Missing");
    EXPECT_EQ(takeFaults().size(), 1u);
}

TEST_F(Animation, ClipsKeyActivityAndColour) {
    define<Swatch>();
    stage(R"(
- name: Actor
  components:
    Animator: {graph: {states: {Go: {clip: {shown: {Lid: {0: true, 0.4: false}}, color: {Box: "#ff0000"},
                                            opacity: {Box: {0: 1, 1: 0}}}}}}}
  children: [{name: Lid}, {name: Box, components: {Swatch: {}}}])");
    seconds(0.5f);
    // Activity switches at its key at 0.4, while opacity is blended between its keys to 0.5.
    EXPECT_FALSE(part("Lid").shown());
    const Color color = the<Swatch>().color;
    EXPECT_EQ(color.withOpacity(1), kRed);
    EXPECT_NEAR(color.a, 0.5f, 0.01f);
}

TEST_F(Animation, OnlyJointsThatMatterArePosedAndDrawingLeavesNoTrace) {
    Animator& animator =
        animateRig("{clip: {loop: true, mirror: alternate, turn: {LeftUpperArm: {0: [40, 0, -10], 0.5: 0}}}}");
    seconds(0.5f);
    // The mirrored half cycle hands the left arm's first key to the right arm, with the turn about
    // z reversed.
    const Quat swung = fromAngles({40, 0, 10});
    {
        const DrawnPose pose(&animator);
        EXPECT_LT(angleBetween(part("RightUpperArm").localRotation(), swung), 0.1f);
    }
    // Outside drawing nothing needs this arm, so its real joint stays at rest.
    EXPECT_EQ(part("RightUpperArm").localRotation(), kNoRotation);

    // A child on the hand makes the arm matter, so from now on it is posed between draws too.
    createObject("Gun", part("RightHand"));
    seconds(1);
    EXPECT_LT(angleBetween(part("RightUpperArm").localRotation(), swung), 0.1f);
    seconds(0.5f);
    // At a full cycle the left arm is swung, but nothing hangs on it; joint() gives the posed
    // place although the object stays at rest.
    EXPECT_EQ(part("LeftUpperArm").localRotation(), kNoRotation);
    EXPECT_LT(animator.joint(Limb::LeftHand).position().z, -0.2f);
}

TEST_F(Animation, AHandReachesItsGoalOrPointsAtIt) {
    animateRig("{clip: animations/figure/idle, limbPass: true}");
    stagehand->weight = 1;
    stagehand->goal = {0.3f, 1.6f, 0.3f};
    frames(3);
    EXPECT_LT(distance(part("RightHand").position(), stagehand->goal), 0.01f);
    // Far beyond the arm's reach, so only the direction from the shoulder can be right.
    stagehand->goal = {0, 9, 9};
    frames();
    const Vec3 shoulder = part("RightUpperArm").position();
    EXPECT_LT(angleBetween(part("RightHand").position() - shoulder, stagehand->goal - shoulder), 0.5f);
    stagehand->weight = 0;
    frames();
    EXPECT_LT(part("RightHand").position().y, 1);
}

TEST_F(Animation, QueuedClipsPlayInTurn) {
    animate("states: {Rest: none, A: {clip: {events: {1: Strike 1}}}, B: {clip: {events: {0.5: Strike 2}}}}",
            "ClipPlayer");
    ClipPlayer& player = the<ClipPlayer>();
    player.queueClip("A");
    // playClip starts afresh, so the A queued before is not heard a second time; B, queued twice,
    // plays twice.
    player.playClip("A");
    player.queueClip("B");
    player.queueClip("B");
    seconds(5);
    EXPECT_EQ(stagehand->heard, "strike1 strike2 strike2 ");
}

TEST_F(Animation, EverySharedClipFitsTheRigAndKeepsItAboveTheFloor) {
    for (const std::string folder : {"animations/figure/", "animations/zombie/"}) {
        for (const auto& file : std::filesystem::directory_iterator(content().folder() / folder)) {
            const std::string clip = folder + file.path().stem().string();
            Animator& animator = animateRig(clip);
            float lowest = 1;
            while (animator.progress() < 1) {
                frames();
                for (const char* joint : {"Head", "LeftHand", "RightHand", "LeftFoot", "RightFoot"}) {
                    lowest = std::min(lowest, animator.joint(joint).position().y);
                }
            }
            EXPECT_GT(lowest, -0.06f) << clip;
        }
    }
}

TEST_F(Animation, BrokenGraphsAreRejected) {
    content().define("test/ring", "base: test/ring");
    const std::pair<const char*, const char*> cases[] = {
        {"{states: {A: {clip: {}, then: B}}}", "no state 'B'"},
        {"{states: {A: none}, transitions: [{from: A, to: A, if: Fast}]}", "no parameter 'Fast'"},
        {"{states: {A: animations/nowhere}}", "animations/nowhere"},
        {"{states: {A: test/ring}}", "based on itself"},
        {"{states: {A: {clip: {move: {.: {2: 0}}}}}}", "time from 0 to 1"},
        {"{states: {A: {clip: {move: {Tail: 1}}}}}", "'Tail'"},
        {"{states: {A: {clip: {opacity: {.: 1}}}}}", "nothing to colour"},
    };
    for (const auto& [graph, complaint] : cases) {
        try {
            stage(std::string("- {name: Actor, components: {Animator: {graph: ") + graph + "}}}");
            ADD_FAILURE() << graph;
        } catch (const ContentError& error) {
            // The message must name the culprit, so that a graph rejected for another reason fails
            // the test.
            EXPECT_NE(std::string(error.what()).find(complaint), std::string::npos) << error.what();
        }
    }
}

}  // namespace
