/*
 * Damages a copy of the content folder and plays short scripts against it, then compares what a
 * script printed, or the error that ended it, with the expected text. DamagedContent owns the copy
 * while it lives: change() and remove() do the damage, and play() comes after them, handing the
 * damaged folder to playtest::playScript. The first test expects scripts to stop at their first
 * line with a precise error. The other two break a single mode and expect the script to run to its
 * end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/platform/files.h"
#include "playtest/interpreter.h"

namespace {

/// A copy of the shipped content, for a player to meet damage in.
class DamagedContent {
public:
    // The process id keeps test processes that run at the same time out of one another's folder.
    // Within one process the path is always the same, so two instances must not be alive together:
    // the second would wipe the first one's copy.
    DamagedContent() : folder_(fmt::format("{}korvane-damaged-{}", testing::TempDir(), getpid())) {
        // A killed run leaves its folder behind, and process ids come round again. Without this,
        // the copy below would throw on the first file that already exists.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The source path is relative, so the tests have to be started from the directory that
        // holds "content".
        std::filesystem::copy("content", folder_ / "content", std::filesystem::copy_options::recursive);
    }
    ~DamagedContent() { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder() const { return folder_ / "content"; }

    /// Replaces the first `from` in the file.
    void change(const std::string& file, std::string_view from, std::string_view to) const {
        std::string text = readFile(folder() / file).value();
        const std::size_t at = text.find(from);
        // A failed ASSERT leaves change() alone, not the test that called it: the test is marked
        // as failed but goes on with undamaged content.
        ASSERT_NE(at, std::string::npos) << from;
        // replace() edits the local text in place and hands it on to be written. The result of
        // replaceFile() counts as false on success.
        ASSERT_FALSE(replaceFile(folder() / file, text.replace(at, from.size(), to)));
    }

    void remove(const std::string& file) const { std::filesystem::remove(folder() / file); }

    /// What the script printed, or else its error without the script's name.
    std::string play(const std::string& script) const {
        const std::filesystem::path file = folder_ / "script.play";
        // The temporary stream is destroyed at the end of this statement, so the script is flushed
        // and closed before playScript() opens it.
        std::ofstream(file) << script;
        const playtest::Setup setup{.game = {.contentFolder = folder()}};
        std::ostringstream out;
        try {
            playtest::playScript(file, setup, out);
        } catch (const playtest::ScriptError& error) {
            // The message begins with the script's path, which changes with the process id.
            // Cutting off that many characters leaves a stable text such as ":1: ...". Whatever
            // was printed before the error stays in front of it.
            out << std::string(error.what()).substr(file.string().size());
        }
        return out.str();
    }

private:
    std::filesystem::path folder_;
};

TEST(BrokenContent, WithoutABootSceneOrAMenuTheRunEndsWithOneErrorThatNamesTheFileAndLine) {
    struct Case {
        std::string file, from, to;  ///< An empty `from` removes the file.
        std::string error;
    };
    // The rows break content in different ways: a bracket that is never closed, a lone \xe9 byte
    // that is not valid UTF-8, a name that leads to no file, and files removed altogether. A {} in
    // the expected error stands for the damaged folder.
    const Case cases[] = {
        {"scenes/Boot.yaml", "objects:", "broken: [1, 2\nobjects:", "scenes/Boot.yaml:3: "},
        {"scenes/ManueScene.yaml", "objects:", "broken: [1, 2\nobjects:", "scenes/ManueScene.yaml:3: "},
        {"scenes/menu/main_menu.yaml", "title: Free Roam", "title: Caf\xe9", "scenes/menu/main_menu.yaml:41: "},
        // A parameter's mistake shows where the template uses it, and where it was given.
        {"scenes/menu/main_menu.yaml", "icon: calendar", "icon: calendr",
         "templates/ui/icon.yaml:6: sprite: there is no readable file \"sprites/icons/calendr.svg\" in {} "
         "(icon: calendr, given at scenes/menu/main_menu.yaml:51)"},
        {"sprites/icons/calendar.svg", "<rect", "<!-- Caf\xe9 --><rect",
         "templates/ui/icon.yaml:6: sprite: sprites/icons/calendar.svg:2: expected UTF-8 text"},
        // Nothing runs without the configuration, and each thing that needs it does not say so again.
        {"manager.yaml", "", "", "there is no readable file \"manager.yaml\" in {}"},
        {"sounds/click.yaml", "", "", "manager.yaml:93: audioClip: there is no readable file \"sounds/click.yaml\""},
    };
    for (const Case& c : cases) {
        // A fresh copy per row keeps the damage from adding up. It is destroyed at the end of the
        // pass, before the next one takes the same path.
        const DamagedContent content;
        if (c.from.empty()) {
            content.remove(c.file);
        } else {
            content.change(c.file, c.from, c.to);
        }
        // The script has one line, which is why the expected outcome starts with ":1: ".
        const std::string outcome = content.play("until scene == ManueScene within 10");
        // Just the start is compared, so the wording after a row's text is left open. fmt::runtime
        // is needed because the format text comes from the table and is not known at compile time.
        EXPECT_TRUE(outcome.starts_with(":1: " + fmt::format(fmt::runtime(c.error), content.folder().string())))
            << outcome;
    }
}

/// Survival's camp names a template that is not there, so the mode cannot be loaded.
void breakTheCamp(const DamagedContent& content) {
    // The newline in the pattern ties the match to the end of a line, so a longer template name
    // that starts the same way is not changed by mistake.
    content.change("scenes/survival/camp.yaml", "templates/survival/wall\n", "templates/survival/mall\n");
}

/// From the boot screen to Survival's card and its Play, as a player asks for the mode.
constexpr std::string_view kAskForTheCamp = R"(
    include tests/play/enter/menu.play
    press ManuePanel.OnSurvivalGameClick
    press ChooseRolePanel.OnPlayClick
)";

TEST(BrokenContent, AModeThatCannotBeLoadedIsExplainedAndTheMenuGoesOn) {
    const DamagedContent content;
    breakTheCamp(content);
    // The script prints once, so the output must be exactly that reason. A failed expect or a
    // timeout would add its error and break the equality. The `if active(UserStrengthInGame)`
    // blocks dismiss an offer that may or may not be up at that point.
    EXPECT_EQ(content.play(std::string(kAskForTheCamp) + R"(
        if active(UserStrengthInGame) == true
            press ChooseRolePanel.OnNoClick
        end
        until active(LoadFault) == true within 3
        print text(LoadFault/Reason)
        press LoadFault/OK
        expect scene == ManueScene
        if active(UserStrengthInGame) == true
            press ChooseRolePanel.OnCloseClick
        end
        press ChooseRolePanel.OnBackClick
        press ManuePanel.OnGUNGameClick
        press ChooseRolePanel.OnPlayClick
        if active(UserStrengthInGame) == true
            press ChooseRolePanel.OnNoClick
        end
        until scene == GameScene within 10
        expect Vars.gameType == GUN_GAME
    )"),
              fmt::format("scenes/survival/camp.yaml:20: use: there is no readable file "
                          "\"templates/survival/mall.yaml\" in {}\n",
                          content.folder().string()));
}

TEST(BrokenContent, AnOfferedSuitIsStillOnOfferWhenTheGameCouldNotBeLoaded) {
    const DamagedContent content;
    breakTheCamp(content);
    // Nothing is printed, so the expected output is empty and any failed step shows up as text.
    // The refused offer has to return after the failed load with role 2 and the Warden still
    // chosen, and accepting it must then put "[2]" into the message.
    EXPECT_EQ(content.play(std::string(kAskForTheCamp) + R"(
        expect active(UserStrengthInGame) == true
        expect active(Warden) == true
        press ChooseRolePanel.OnNoClick
        until active(LoadFault) == true within 3
        press LoadFault/OK
        expect active(UserStrengthInGame) == true
        expect ChooseRolePanel.chooseRole == 2
        expect active(Warden) == true
        expect active(Ranger) == false
        press ChooseRolePanel.OnYesClick
        expect Vexlo_ADS_GOOGLE.msg contains "[2]"
    )"),
              "");
}

}  // namespace
