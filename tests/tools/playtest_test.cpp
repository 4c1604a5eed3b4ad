/*
 * Plays short scripts in the scene of tests/data/playtest and compares what comes out with the
 * text expected. play() puts a script in a temporary file, runs it with Puppet registered, and
 * returns the printed text with any script error at its end. Puppet gives the scripts fields to
 * read, operations to call and a view to steer by.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/content/registry.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "playtest/interpreter.h"

/// The hero of tests/data/playtest.
struct Puppet : Component {
    int coins = 0;
    float turnRate = 0.4f;  ///< Degrees a pixel.
    Ref<SceneObject> goal;

    // The total goes to the preferences too, which outlast a restart, whereas the field does not.
    void Earn(int amount) { preferences().set("coins", std::to_string(coins += amount)); }
    void Stumble() { goal->hide(); }
    // Only the yaw turns the stick's direction, so looking up or down leaves walking level and
    // equally fast.
    void Move(Vec2 stick) { object().moveBy(fromYaw(object().angles().y) * Vec3(stick.x, 0, stick.y) * 0.1f); }
    void Turn(Vec2 pixels) { object().setAngles(object().angles() + Vec3(-pixels.y, pixels.x, 0) * turnRate); }
    void onFrame() override { goalInView = goal ? normalized(findNamed("Eye")->toLocal(goal->position())) : Vec3(0); }

    // The goal's direction as seen from Eye, with length 1: z reaches 1 when the view points
    // straight at the goal.
    Vec3 goalInView{0};

    static void describe(Description<Puppet>& d) {
        SETTINGS(d, coins, turnRate, goal);
        STATE(d, goalInView);
        OPERATIONS(d, Earn, Stumble, Move, Turn);
    }
};

namespace {

/// What the script printed, or else its error without the file's name.
std::string play(const std::string& script) {
    const std::string file = fmt::format("{}playtest-{}.play", testing::TempDir(), getpid());
    std::ofstream(file) << script;
    playtest::Setup setup{.game = {.contentFolder = "tests/data/playtest"},
                          .registerComponents = [](Registry& registry) { registry.add<Puppet>(); }};
    std::ostringstream out;
    try {
        playtest::playScript(file, setup, out);
    } catch (const playtest::ScriptError& error) {
        // The message begins with the file's path, so cutting that many characters leaves ":2:
        // ..." whatever the temporary folder is.
        out << std::string(error.what()).substr(file.size());
    }
    std::filesystem::remove(file);
    return out.str();
}

TEST(PlaytestTool, FailsAtTheLineThatDoesNotHold) {
    // Errors are compared from the first character of the output. So the case with "prss" also
    // shows that commands are looked up before anything is played: had "print 1" run, the outcome
    // would begin with "1".
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\nexpect Puppet.coins == 3", ":2: expected Puppet.coins == 3, found 0"},
        {"until Puppet.coins > 0 within 1", ":1: after 1 s: expected Puppet.coins > 0, found 0"},
        {"while Puppet.coins == 0 max 3\nwait 0.1\nend", ":1: Puppet.coins == 0 still holds after 3 rounds"},
        {"press Under", ":1: Canvas/Under is covered by Canvas/Lid"},
        {"press Off", ":1: Canvas/Off is disabled"},
        {"place One 5000 0 0\npress One", ":2: Canvas/One is off screen"},
        {"press Puppet.Earn 7", ":1: no control is bound to Puppet.Earn 7"},
        {"repeat 2\n  press Broken\nend", ":2: the game logged a fault"},
        {"expect 1 != Puppet.cions", ":1: Puppet has no field cions"},
        {"expect coins != 1", ":1: 'coins' is not a value"},
        {"print 1\nprss One", ":2: 'prss' is no command"},
        {"if 1 == 1", ":1: this 'if' has no 'end'"},
        {"set Puppet.turnRate 0\naim Far", ":2: the view does not turn far enough"},
    };
    for (const auto& [script, error] : cases) {
        const std::string outcome = play(script);
        EXPECT_TRUE(outcome.starts_with(error)) << script << "\ngave " << outcome;
    }
}

TEST(PlaytestTool, PressesRemembersAndRestarts) {
    // The total goes from 5 to 7 by two presses of One. As 7 is not above 7, the 100 is skipped,
    // and the message makes it 17. After the restart the field is 0 again while the preference
    // still holds 17.
    EXPECT_EQ(play(R"(
        press Puppet.Earn 5   # by what it is bound to
        let before Puppet.coins
        repeat 2
            press Canvas/One
        end
        expect Puppet.coins == before + 2
        if Puppet.coins > 7
            call Puppet.Earn 100
        end
        send Hero Earn 10
        restart 2031-01-02
        print Puppet.coins
        print pref(coins))"),
              "0\n17\n");
}

TEST(PlaytestTool, AimsWhateverTheViewsSpeedAndWalksRelativeToIt) {
    // The second rate needs 20 times the pixels of the first, and the third turns the opposite
    // way, so aiming can assume neither a speed nor a sign.
    for (const float turnRate : {0.4f, 0.02f, -1.0f}) {
        EXPECT_EQ(play(fmt::format(R"(
            set Puppet.turnRate {}
            set Puppet.goal /Far
            aim Puppet.goal
            expect Puppet.goalInView.z > 0.9999
            walk nearest(Goal) 5
            expect distance(Hero, "Near Goal") < 1.1)",
                                   turnRate)),
                  "");
    }
}

TEST(PlaytestTool, AMonkeyRepeatsItselfAndTheDigestShowsWhatItDid) {
    const std::string prologue = "set Puppet.goal /Far\n";
    const std::string digest = play(prologue + "monkey 10\nprint digest");
    EXPECT_EQ(digest, play(prologue + "monkey 10\nprint digest"));
    // Waiting passes the same ten seconds, so the difference must come from what the monkey did
    // and not from time.
    EXPECT_NE(digest, play(prologue + "wait 10\nprint digest"));
}

}  // namespace
