/*
 * Stages small scenes from YAML and checks the rules objects and components live by: order of
 * lifetime calls, removal, cloning, routines, messages, faults and parenting. A probe component
 * writes each call it gets into a journal shared by the run, and a test compares that text after
 * letting frames pass. Reading the journal empties it, so each comparison covers only what
 * happened since the last one. The plain tests at the end need no scene and cover angles, number
 * texts and the UTF-8 check.
 */
#include "engine/content/scenes.h"
#include "engine/scene/object_list.h"
#include "support/game_test.h"

namespace {

/// What the probes of a run have been through.
struct Journal : std::string {};

// Records its lifetime calls and messages in the journal under its object's name, and counts ticks
// and physics steps. Only the members named in describe can be set from YAML or reached by a
// message.
struct Probe : Component {
    Ref<SceneObject> inside;
    Ref<SceneObject> outside;
    int power = 0;
    int ticks = 0;
    int steps = 0;

    static void describe(Description<Probe>& d) {
        SETTINGS(d, inside, outside, power);
        OPERATIONS(d, Hit, Poke);
    }
    void note(std::string_view what) { service<Journal>() += fmt::format("{}:{} ", object().name(), what); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onFirstRun() override { note("first"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onPhysicsStep() override { ++steps; }
    void Hit(int amount) { note(fmt::format("hit{}", amount)); }
    void Poke() { note("poke"); }

    // Waits through a second routine instead of directly, so the tests also cover a routine that
    // waits for another. It has no end of its own and stops only when something ends it.
    Routine Tick(float period) {
        for (;;) {
            co_await Pause(period);
            ++ticks;
        }
    }
    Routine Pause(float time) { co_await wait(time); }
    // Hiding the object does not cut the body short at that line. It runs on to the next wait,
    // from which it must not return.
    Routine HideSelf() {
        object().hide();
        note("went on");
        co_await nextFrame();
        note("survived");
    }
    // Tests leave outside empty, so the arrow faults one frame after the start and the note is
    // never reached.
    Routine Stumble() {
        co_await nextFrame();
        outside->hide();
        note("survived");
    }
};

class SceneRules : public GameTest {
protected:
    SceneRules() { define<Probe>(); }
    // Hands over the text so far and leaves the journal empty.
    static std::string journal() { return std::exchange(service<Journal>(), {}); }
    // Gives a probe whose create, enable and first run are already over and cleared from the
    // journal.
    Probe& lone() {
        stage("- {name: A, components: {Probe: }}");
        frames();
        journal();
        return the<Probe>();
    }
};

TEST_F(SceneRules, LifetimeCallsComeInOrderAndASceneEndsInSweeps) {
    stage(R"(
- {name: A, components: {Probe: }}
- {name: B, components: {Probe: }}
- {name: Late, shown: false, components: {Probe: }}
- {name: Never, shown: false, components: {Probe: }})");
    // Objects staged hidden get no create call until they are first shown, which is why Late and
    // Never are missing here and Never stays missing to the end.
    EXPECT_EQ(journal(), "A:create A:enable B:create B:enable ");
    // B is hidden before its first frame, so its first run is put off until it has been shown
    // again.
    named("B").hide();
    frames();
    EXPECT_EQ(journal(), "B:disable A:first ");
    named("B").show();
    named("Late").show();
    named("Late").keepAcrossScenes();
    frames(2);
    EXPECT_EQ(journal(), "B:enable Late:create Late:enable B:first Late:first ");
    setTimeScale(0);
    stage("- {name: C, components: {Probe: }}");
    // The old scene is disabled as a whole before anything in it is destroyed, and only then does
    // C begin. Late was kept and gets neither call.
    EXPECT_EQ(journal(), "A:disable B:disable A:destroy B:destroy C:create C:enable ");
    EXPECT_TRUE(findNamed("Late"));
    // Whatever stopped time went with the scene before.
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(SceneRules, RemovalWaitsForTheFrameEndAndEmptiesRefsForGood) {
    const Ref<Probe> probe = lone();
    probe->object().remove();
    // Removal is only noted so far, so the reference still holds until the frame ends.
    EXPECT_TRUE(probe);
    frames();
    EXPECT_EQ(journal(), "A:disable A:destroy ");
    // A new probe may take the place the removed one had in memory; the old reference must not
    // come to life with it.
    createObject("Reuser").add<Probe>();
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Poke(), Fault);
}

TEST_F(SceneRules, AClonesReferencesFollowItAndTemplatesAreLive) {
    content().define("t", "{name: T, components: {Probe: {inside: ./Part}}, children: [{name: Part}]}");
    Probe& original = content().loadTemplate("t").get<Probe>();
    // These changes are made to the loaded template itself, and the clone has to pick them up.
    original.outside = createObject("Other");
    original.power = 7;
    EXPECT_FALSE(findNamed("T"));

    SceneObject& copy = clone(original.object(), {1, 2, 3});
    EXPECT_EQ(journal(), "T(Clone):create T(Clone):enable ");
    // A reference within the cloned tree points at the clone's own Part, while one that leads out
    // of it keeps its target.
    EXPECT_EQ(copy.get<Probe>().inside.orNull(), &copy.child("Part"));
    EXPECT_EQ(copy.get<Probe>().outside, original.outside);
    EXPECT_EQ(copy.get<Probe>().power, 7);
    EXPECT_EQ(findNamed("T(Clone)/Part")->position(), Vec3(1, 2, 3));
}

TEST_F(SceneRules, WaitsCountScaledTimeExactly) {
    Probe& probe = lone();
    probe.start(probe.Tick(0.1f));
    // A frame is a sixtieth of a second, so 0.1 seconds is six frames and five are not enough.
    // After 600 frames exactly 100 waits must be over; a rounding loss at each wait would show up
    // here.
    frames(5);
    EXPECT_EQ(probe.ticks, 0);
    frames(595);
    EXPECT_EQ(probe.ticks, 100);

    probe.steps = 0;
    setTimeScale(0);
    frames(60);
    setTimeScale(0.5f);
    // At half speed these sixty frames are half a second of game time, which gives five more ticks
    // and thirty physics steps. The sixty frames at scale zero add nothing.
    frames(60);
    EXPECT_EQ(probe.ticks, 105);
    EXPECT_EQ(probe.steps, 30);
}

TEST_F(SceneRules, RoutinesEndWithDeactivationButDelayedCallsOnlyWithRemoval) {
    Probe& probe = lone();
    const Task ticking = probe.start(probe.Tick(0));
    // Disabling the component leaves its routine running; hiding the object further down is what
    // ends it.
    probe.setEnabled(false);
    frames(3);
    EXPECT_EQ(probe.ticks, 3);

    int calls = 0;
    // Calls fall at 0.5 and 1.5 seconds. The object is hidden all that time, and its removal at 2
    // comes before the third call at 2.5.
    probe.callRepeatedly(0.5f, 1, [&] { ++calls; });
    journal();
    probe.start(probe.HideSelf());
    // On a hidden object a routine does not even begin.
    EXPECT_FALSE(probe.start(probe.Tick(0)).running());
    probe.object().removeAfter(2);
    seconds(1);
    EXPECT_FALSE(ticking.running());
    EXPECT_EQ(journal(), "A:went on ");
    seconds(5);
    EXPECT_EQ(calls, 2);
}

TEST_F(SceneRules, MessagesConvertNothingAndSkipInactiveObjects) {
    Probe& probe = lone();
    probe.setEnabled(false);
    journal();
    // Hit takes an int: 5 arrives, an empty value arrives as 0, and the float and the text are
    // dropped without a call. The probe is disabled, which does not keep messages away.
    for (const Value& value : {Value(5), Value(), Value(2.5f), Value("five")}) probe.object().send("Hit", value);
    // Poke takes nothing, so the extra argument is ignored. This is the one poke in the journal,
    // as the later one meets a hidden object.
    probe.object().send("Poke", 1);
    probe.object().send("Unknown");
    probe.object().hide();
    probe.object().send("Poke");
    EXPECT_EQ(journal(), "A:hit5 A:hit0 A:poke ");
}

TEST_F(SceneRules, AFaultEndsOneCallAndIsLoggedOnce) {
    Probe& probe = lone();
    probe.start(probe.Stumble());
    // The second routine faults in the same way, and the same fault is logged once. The ticking
    // routine beside them is not disturbed.
    probe.start(probe.Stumble());
    probe.start(probe.Tick(0));
    frames(2);
    EXPECT_EQ(journal(), "");
    EXPECT_EQ(probe.ticks, 2);
    EXPECT_EQ(logged("A (Probe): used an empty reference"), 1);
    EXPECT_EQ(takeFaults().size(), 1u);
}

TEST_F(SceneRules, ALentListCanChangeWhileItIsWalked) {
    ObjectList owner, borrower;
    borrower.share(owner);
    for (const char* name : {"a", "b", "c"}) owner.add(createObject(name));
    std::string walked;
    // The entry is a copy, so it stays usable after the list has let go of it. Each pass removes
    // the entry being visited, and none of the others may be skipped.
    for (const Ref<SceneObject> entry : borrower) {
        walked += entry->name();
        owner.remove(entry);
    }
    EXPECT_EQ(walked, "abc");
    EXPECT_TRUE(borrower.empty());
}

TEST_F(SceneRules, ReparentingKeepsTheWorldPlace) {
    stage("[{name: P, at: [1, 0, 0], turn: 90, scale: 2}, {name: C, at: [3, 0, 0]}]");
    SceneObject& child = named("C");
    child.setParent(named("P"));
    // C lies 2 to the right of P. Seen from P, which is turned by 90 degrees, that is straight
    // ahead, and P's scale of 2 halves it to 1.
    EXPECT_LT(distance(child.localPosition(), Vec3(0, 0, 1)), 1e-5f);
    EXPECT_NEAR(child.localAngles().y, 270, 1e-3f);
    named("P").moveBy(kUp);
    EXPECT_LT(distance(child.position(), Vec3(3, 1, 0)), 1e-5f);
    // P is already above its child, so this would close a circle.
    EXPECT_THROW(named("P").setParent(child), Fault);
}

TEST(Space, AnglesAreLeftHandedAndReadBack) {
    EXPECT_LT(distance(fromYaw(90) * kForward, kRight), 1e-6f);
    EXPECT_LT((fromAngles({30, 0, 0}) * kForward).y, 0);
    EXPECT_LT(distance(toAngles(fromAngles({-20, 200, 45})), Vec3(340, 200, 45)), 1e-3f);
    // Looking straight down, yaw and roll turn about the same axis, so reading the angles back is
    // less exact and the tolerance is wider.
    EXPECT_LT(distance(toAngles(fromAngles({90, 30, 0})), Vec3(90, 30, 0)), 1e-2f);
    EXPECT_LT(distance(toAngles(lookAlong({-1, 0, 0})), Vec3(0, 270, 0)), 1e-3f);
    // Opposite directions leave the axis of the turn open; some valid half turn must still come
    // out.
    EXPECT_LT(distance(turnBetween(kUp, -kUp) * kUp, -kUp), 1e-5f);
}

TEST(Numbers, FormatAndParse) {
    // Halves round away from zero, and a value that rounds to nothing loses its minus sign.
    EXPECT_EQ(fixedText(2.5f), "3");
    EXPECT_EQ(fixedText(-2.5f), "-3");
    EXPECT_EQ(fixedText(-0.2f), "0");
    EXPECT_EQ(fixedText(7, 0, 2), "07");
    // The float nearest to 0.35 lies slightly below it, so rounding its exact value would give
    // 0.3.
    EXPECT_EQ(fixedText(0.35f, 1), "0.4");
    EXPECT_EQ(floatText(0.1f + 0.2f), "0.3");
    EXPECT_EQ(parseInt(" +12 "), 12);
    for (const char* bad : {"", "1x", "+-1", "1e99", "nan", "inf"}) EXPECT_FALSE(parseFloat(bad)) << bad;
    // One more than the largest 32-bit int.
    EXPECT_FALSE(parseInt("2147483648"));
}

TEST(Texts, TheFirstBreakInUtf8IsFoundAtItsLine) {
    // Lines count from 1, and the answer is the line of the first bad byte. The first text is
    // valid throughout, with Chinese, an emoji and a byte order mark in the middle.
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {"plain\n编号,姓名\n\xF0\x9F\x99\x82 \xEF\xBB\xBF", std::nullopt},
        {"a\nCaf\xE9\n", 2},            // Latin-1
        {"ID\n1,\xC1\xD6\xCF\xFE", 2},  // GBK
        {"\xC0\xAF", 1},                // an overlong slash
        {"\xED\xA0\x80", 1},            // a surrogate
        {"\xF4\x90\x80\x80", 1},        // past U+10FFFF
        {"\n\n\xE7\xBC", 3},            // cut short
    };
    for (const auto& [text, line] : cases) EXPECT_EQ(lineNotInUtf8(text), line) << text;
}

}  // namespace
