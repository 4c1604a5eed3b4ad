/*
 * Exercises a key and text store that lives in one file of the data folder, with the file before
 * it kept as .previous and an unreadable one moved to .damaged. The fixture's own store makes the
 * changes, and a second store opened on the same folder shows what has really reached the disk.
 * Files are cut short, overwritten with rubbish or written to a full disk between those two steps.
 * Writes come in two forms, set, which is on disk when it returns, and setSoon, which finishes in
 * the background.
 */
#include "engine/platform/preferences.h"

#include <fstream>

#include "engine/platform/files.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace {

class PreferencesTest : public GameTest {
protected:
    std::filesystem::path file(const std::string& suffix = "") const {
        return options.dataFolder / ("preferences.txt" + suffix);
    }
    /// What a run that started now would read.
    std::string stored(std::string_view key) const { return Preferences(options.dataFolder).get(key); }
};

TEST_F(PreferencesTest, AnyTextIsOnTheDiskAtOnce) {
    // Every text serves as part of the key and as the value, so line breaks, quotes and
    // backslashes must survive in both places, and an empty text still counts as present.
    for (const std::string text : {"0-1_True", "", " two\nlines\nend\n", "\"quoted\" \\", "签到"}) {
        preferences().set("key " + text, text);
        EXPECT_TRUE(Preferences(options.dataFolder).has("key " + text));
        EXPECT_EQ(stored("key " + text), text);
    }
    EXPECT_FALSE(preferences().has("other"));
}

TEST_F(PreferencesTest, AFileCutShortAnywhereGivesWayToThePreviousOne) {
    preferences().set("coins", "10");
    preferences().set("coins", "25");
    const std::string whole = *readFile(file());
    // Lengths run from 0 to two bytes short of the whole; a file lacking only its last byte is not
    // held to this rule.
    for (std::size_t length = 0; length + 1 < whole.size(); ++length) {
        std::ofstream(file()) << whole.substr(0, length);
        EXPECT_EQ(stored("coins"), "10") << length;
    }
    EXPECT_GT(logged("is damaged"), 0);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndNeverBecomesThePreviousOne) {
    preferences().set("coins", "10");
    preferences().set("coins", "25");
    std::ofstream(file()) << "rubbish";

    // This store reads the rubbish, falls back to 10 and then writes 30. If the rubbish were kept
    // as the previous file, the 10 expected after the removal below would be gone.
    Preferences(options.dataFolder).set("coins", "30");
    EXPECT_EQ(readFile(file(".damaged")), "rubbish");
    EXPECT_EQ(stored("coins"), "30");
    std::filesystem::remove(file());
    EXPECT_EQ(stored("coins"), "10");
}

TEST_F(PreferencesTest, GoingBackToThePreviousFileSetsTheCurrentOneAside) {
    EXPECT_FALSE(preferences().goBack());
    preferences().set("coins", "10");
    preferences().set("coins", "25");
    const std::string current = *readFile(file());
    const std::string previous = *readFile(file(".previous"));

    Preferences own(options.dataFolder);
    EXPECT_EQ(own.previous()->at("coins"), "10");
    EXPECT_TRUE(own.goBack());
    EXPECT_EQ(own.get("coins"), "10");
    // The value equals the one goBack has just restored, yet the file must be written, and the
    // previous file must stay byte for byte as it was.
    own.set("coins", "10");
    EXPECT_EQ(readFile(file(".damaged")), current);
    EXPECT_EQ(readFile(file(".previous")), previous);
    EXPECT_EQ(stored("coins"), "10");
}

TEST_F(PreferencesTest, AFailedWriteIsReportedOnceLosesNothingAndIsTriedAgain) {
    preferences().set("coins", "10");
    {
        const FullDisk fullDisk;
        preferences().set("coins", "20");
        // The second failure in a row adds no second report, and memory moves on to 25 while the
        // disk stays at 10.
        preferences().set("coins", "25");
    }
    EXPECT_EQ(logged("could not be saved"), 1);
    EXPECT_EQ(preferences().get("coins"), "25");
    EXPECT_EQ(stored("coins"), "10");

    // Memory already holds 25, so a shortcut for unchanged text would leave the disk at 10 for
    // good.
    preferences().set("coins", "25");
    EXPECT_EQ(stored("coins"), "25");
}

TEST_F(PreferencesTest, AWriteInTheBackgroundKeepsTheNewestTextAndComesBeforeOneThatWaits) {
    {
        // The block ends this store's life with text still waiting, so its destructor has to bring
        // the last of the fifty values to the disk.
        Preferences own(options.dataFolder);
        for (int coins = 1; coins <= 50; ++coins) own.setSoon("coins", std::to_string(coins));
        EXPECT_EQ(own.get("coins"), "50");
    }
    EXPECT_EQ(stored("coins"), "50");

    preferences().setSoon("coins", "60");
    // Writing gems at once must take the waiting coins along.
    preferences().set("gems", "1");
    EXPECT_EQ(stored("coins"), "60");
    preferences().setSoon("coins", "70");
    // The waiting 70 is older than this 80 and must not land on top of it afterwards.
    preferences().set("coins", "80");
    preferences().finishWriting();
    EXPECT_EQ(stored("coins"), "80");
}

TEST_F(PreferencesTest, AFailedWriteInTheBackgroundIsReportedOnceAndTriedAgain) {
    preferences().set("coins", "10");
    {
        const FullDisk fullDisk;
        preferences().setSoon("coins", "20");
        // Finishing here makes 20 and 25 two separate failed writes; otherwise they could merge
        // into one and the single report would prove nothing.
        preferences().finishWriting();
        preferences().setSoon("coins", "25");
        preferences().finishWriting();
    }
    EXPECT_EQ(logged("could not be saved"), 1);
    EXPECT_EQ(stored("coins"), "10");

    preferences().setSoon("coins", "25");
    preferences().finishWriting();
    EXPECT_EQ(stored("coins"), "25");
}

}  // namespace
