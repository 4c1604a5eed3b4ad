/*
 * Feeds content text to the loader and checks the objects, references and event bindings that come
 * out, or the error that is raised instead. Gadget is a component made for these tests, with
 * settings that content may write, a state it may not, an operation that bindings can call and a
 * rule on its rows. The fixture registers Gadget and two templates before each test. Later tests
 * load faulty, oversized or interrupted content, where the message, or the absence of half-loaded
 * objects, matters as much as the failure.
 */
#include <fmt/format.h>

#include <csignal>

#include "engine/content/object_plan.h"
#include "engine/content/scenes.h"
#include "engine/platform/quit_request.h"
#include "engine/scene/world.h"
#include "support/game_test.h"

namespace {

// Describes itself to the content system through describe(): only members listed there can be read
// from content.
struct Gadget : Component {
    // Content writes the second value as "NULL", without the underscore, which is there because
    // NULL is a macro and cannot be an enumerator.
    enum class Mode { 激光, NULL_ };
    struct Row {
        int cost = 1;
        Ref<SceneObject> target;
        static void describe(Description<Row>& d) { SETTINGS(d, cost, target); }
    };

    Mode mode = Mode::激光;
    std::string label;
    Color tint;
    List<Row> rows;
    Ref<Gadget> partner;
    Event<int> onUse;
    int total = 0;

    void Add(int amount) { total += amount; }
    static void describe(Description<Gadget>& d) {
        SETTINGS(d, mode, label, tint, rows, partner, onUse);
        // State is not a setting: content that writes total is refused with "no such setting".
        STATE(d, total);
        OPERATIONS(d, Add);
        // Checked when content is loaded; the text completes the error message, "expected at most
        // two rows".
        d.expects("at most two rows", [](const Gadget& gadget) { return gadget.rows.count() <= 2; });
    }
};

class ContentRules : public GameTest {
protected:
    ContentRules() {
        define<Gadget>();
        // The caret finds Hinge by name further down the tree, below Lid. The word falls back to
        // "plain" when a use gives none.
        content().define("box", R"(
params: {word: plain}
components: {Gadget: {label: "a ${word} box", mode: "NULL", rows: [{target: ^Hinge}]}}
children: [{name: Lid, at: [0, 1, 0], children: [{name: Hinge}]}, {name: Handle}])");
        // Defining a template that uses itself is accepted; the cycle is reported only when it is
        // used.
        content().define("loop", "children: [{use: loop}]");
    }
};

TEST_F(ContentRules, ATemplateIsOverriddenFieldByFieldAndChildByChild) {
    stage(R"(
- name: Chest
  use: box
  with: {word: fine}
  components: {Gadget: {tint: white 0.5, partner: box}}
  children: [{name: ^Hinge, at: [1, 0]}, {name: Handle, remove: true}, {name: Lock}])");
    const Gadget& gadget = the<Gadget>();
    EXPECT_EQ(gadget.label, "a fine box");
    EXPECT_EQ(nameOf(gadget.mode), "NULL");
    EXPECT_EQ(gadget.tint, kWhite.withOpacity(0.5f));
    // The override moved only Hinge, to (1, 0, 0), while Lid kept its place from the template, so
    // they add up to (1, 1, 0).
    EXPECT_EQ(gadget.rows[0].target->position(), Vec3(1, 1, 0));
    // The partner is named by template rather than by path, so it is a box with the default word,
    // untouched by this object's overrides.
    EXPECT_EQ(gadget.partner->label, "a plain box");
    // Handle was removed, so the added Lock comes right after Lid.
    EXPECT_EQ(gadget.object().child(1).name(), "Lock");
}

TEST_F(ContentRules, PlacementsGridsAndSceneKeysStampObjects) {
    content().define("extra", "objects: [{tag: T, at: [9, 9, 9]}]");
    content().define("scenes/S", R"(
keys: {world: [a, b]}
objects:
  - {tag: T, place: [[1, 0, 0], {at: [2, 0, 0]}], repeat: {count: 2, step: [0, 5, 0]}}
  - grid: {cell: [2, 4], rows: ["x.", ".."], legend: {x: {tag: T}}}
  - {include: extra, when: {world: b}})");
    game->open("S");
    std::vector<Vec3> places;
    for (const auto& object : findAllTagged("T")) places.push_back(object->position());
    // Two places repeated twice give four objects, each repeat shifting the whole set by 5. The
    // grid is centred on its origin: two columns 2 wide put the first at x = -1, and two rows 4
    // deep put the first at z = 2.
    EXPECT_EQ(places, (std::vector<Vec3>{{1, 0, 0}, {2, 0, 0}, {1, 5, 0}, {2, 5, 0}, {-1, 0, 2}}));

    // The included object depends on this key, which did not have the value b on the first
    // opening, so reopening adds one to the five.
    scenes().keys["world"] = "b";
    game->open("S");
    EXPECT_EQ(findAllTagged("T").count(), 6);
}

TEST_F(ContentRules, BindingsRunBeforeListenersAndFollowAClone) {
    stage(R"(
- name: G
  components: {Gadget: {onUse: [Gadget.Add, Gadget.Add 100, hide ./Hint, choose world b]}}
  children: [{name: Hint}])");
    Gadget& copy = clone(named("G")).get<Gadget>();
    // The total shows the order: the bindings add 5, the event's own argument, then the fixed 100,
    // and the listener doubles 105 to 210. Run first, it would have doubled 0 and left 105.
    copy.onUse.listen(copy, [&](int) { copy.total *= 2; });
    copy.onUse(5);
    EXPECT_EQ(copy.total, 210);
    EXPECT_FALSE(copy.object().child("Hint").shown());
    // The clone's bindings act on the clone and its own Hint, so the original's total stays 0.
    EXPECT_EQ(the<Gadget>().total, 0);
    EXPECT_EQ(scenes().keys["world"], "b");
}

TEST_F(ContentRules, BrokenContentNamesItsPlaceAndLeavesTheSceneAlone) {
    stage("- {name: Survivor}");
    const std::pair<const char*, const char*> cases[] = {
        {"{components: {Gizmo: }}", "no component \"Gizmo\""},
        {"{components: {Gadget: {total: 1}}}", "no such setting"},
        {"{components: {Gadget: {mode: x}}}", "expected one of 激光, NULL"},
        {"{components: {Gadget: {rows: [{cost: 1.5}]}}}", "expected a whole number"},
        {"{components: {Gadget: {rows: [{}, {}, {}]}}}", "expected at most two rows"},
        {"{components: {Gadget: {partner: ./Nobody}}}", "leads nowhere"},
        {"{components: {Gadget: {partner: ./C}}, children: [{name: C}]}", "expected a Gadget"},
        {"{components: {Gadget: {onUse: Gadget.Sub}}}", "no operation \"Sub\""},
        {"{components: {Gadget: {tint: mauvish}}}", "expected a colour"},
        {"{use: box, with: {wrod: x}}", "no such parameter"},
        {"{use: missing}", "no readable file"},
        {"{use: a/../../README}", "not inside the content folder"},
        {"{position: [0, 0, 0]}", "expected one of name"},
        {"{name: \"Caf\xe9\"}", "expected UTF-8 text"},
    };
    // Turns the outcome into text, so that content which loads by mistake fails the comparison
    // with "no error".
    const auto errorOf = [&](const std::string& object) -> std::string {
        try {
            stage("- " + object);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no error";
    };
    for (const auto& [object, expected] : cases) {
        const std::string error = errorOf(object);
        EXPECT_TRUE(error.starts_with("scenes/Stage.yaml:2: ") && error.find(expected) != error.npos) << error;
    }
    // The place named is the line inside the template that closes the cycle, not the scene that
    // used it.
    EXPECT_EQ(errorOf("{use: loop}"), "loop.yaml:1: use: \"loop\" includes itself");
    EXPECT_THROW(scenes().load("Nowhere"), Fault);
    frames();
    // Staging normally replaces the scene, so the object from before the failures shows that none
    // of them got that far.
    EXPECT_TRUE(findNamed("Survivor"));
}

TEST_F(ContentRules, ContentThatMultipliesPastAnySceneIsRefusedWhereItMultiplies) {
    // Nine levels of templates, each using the one below ten times.
    content().define("level0", "name: Leaf");
    // The doubled braces are fmt's escape for single ones. Level 9 would expand to 10^9 leaves, so
    // the limit has to act during expansion rather than after it.
    for (int level = 1; level <= 9; ++level) {
        const std::vector<std::string> uses(10, fmt::format("{{use: level{}}}", level - 1));
        content().define(fmt::format("level{}", level), fmt::format("children: [{}]", fmt::join(uses, ", ")));
    }
    const std::pair<const char*, const char*> cases[] = {
        {"{repeat: {count: 10000, step: [0, 0, 0]}, children: [{repeat: {count: 10000, step: [0, 0, 0]}}]}",
         "scenes/Stage.yaml:2: repeat: this makes more than 100000 objects"},
        {"{use: level9}",
         "scenes/Stage.yaml:2: use: this makes more than 100000 objects, far more than a scene can "
         "hold (through level9.yaml:1, level8.yaml:1, "},
    };
    for (const auto& [object, expected] : cases) {
        try {
            stage("- " + std::string(object));
            ADD_FAILURE() << object << " was loaded";
        } catch (const ContentError& error) {
            // Only the start is compared, because the list of templates passed through goes on
            // after level8.
            EXPECT_TRUE(std::string(error.what()).starts_with(expected)) << error.what();
        }
    }
}

TEST_F(ContentRules, AQuitSignalEndsALoad) {
    // The threadsafe style runs the test program afresh for the child process instead of
    // continuing from a fork, which matters when other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto loadAfterSignal = [&] {
        // By default SIGTERM ends the process, so a handler has to be in place before the raise.
        std::signal(SIGTERM, [](int) {});
        watchQuitSignals();
        // The handler has run by the time raise() returns, so the load below starts with the quit
        // already requested.
        std::raise(SIGTERM);
        try {
            stage("- {name: Heap, repeat: {count: 1000, step: [0, 0, 0]}}");
        } catch (const LoadAbandoned&) {
            // Exit code 0 means the load was abandoned and left no Heap behind; finishing the load
            // gives 1. _Exit leaves without running destructors or exit handlers.
            std::_Exit(findNamed("Heap") ? 1 : 0);
        }
        std::_Exit(1);
    };
    EXPECT_EXIT(loadAfterSignal(), testing::ExitedWithCode(0), "");
}

}  // namespace
