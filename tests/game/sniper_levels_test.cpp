/*
 * Runs the sniper level controller with short, hand-set rows and checks spawning, the end of a
 * level, level numbering, zombie names and the visit's report. Tests change a row first and then
 * call begin, which initialises the level and starts it at once. Time is then advanced and the
 * controller's counters are read.
 */
#include <set>

#include "game/modes/sniper/hud/end_panels.h"
#include "support/recorded_analytics.h"
#include "support/sniper_yard.h"

namespace {

using namespace GunsModeSpace;

class SniperLevelsTest : public SniperYard {
protected:
    /// Level 1 as one long wave, with a spawn every second.
    static GunLvCtrl::LevelConfig& firstRow() {
        // With no preparation time, the seconds a test runs count from the start of the wave.
        level().prepareime = 0;
        // Rows are counted from 1, so row 0 is a filler. The reference points into the level's own
        // table: resizing the table would leave it dangling.
        GunLvCtrl::LevelConfig& row = level().levelConfig[1];
        row.startime = row.enemyWavaTime = 65.2f;
        row.enemyFrequence = 1;
        return row;
    }
    static void begin() {
        level().InitLevel();
        level().GameStart = true;
    }
    static JieSuanPanel& result() { return the<JieSuanPanel>(); }
};

TEST_F(SniperLevelsTest, SpawnsTakeThePointsInTurnUpToTheirCapsAndElitesComeOnlyWithThem) {
    GunLvCtrl::LevelConfig& row = firstRow();
    row.normalMaxCount = 3;
    row.eliteEnemy = {named("crawler")};
    row.eliteEnemyBorn = 2;
    begin();
    frames();
    // The 65.2 seconds leave a margin of 0.2 for the frames already run, so the clock still reads
    // 01:05.
    EXPECT_EQ(level().timerShow->text, "<Color=yellow>01:05</Color>");

    // Eight seconds at one spawn a second would exceed the cap of 3, so the count shows that the
    // cap holds. The elite count stops as well, since elites come only along with normal spawns.
    seconds(8);
    EXPECT_EQ(level().putongCount, 3);
    EXPECT_EQ(level().papaCount, 1);
    // The elite followed the last point, so it took the first.
    EXPECT_EQ(row.enemyBornPos->child(0).childCount(), 3);
    EXPECT_EQ(row.enemyBornPos->child(1).childCount(), 1);

    killAll();
    frames(2);
    EXPECT_EQ(level().putongCount, 1) << "the spawn was overdue";
    EXPECT_EQ(level().papaCount, 1);
}

TEST_F(SniperLevelsTest, NothingSpawnsBetweenWavesAndTheLevelWaitsForItsLastZombie) {
    GunLvCtrl::LevelConfig& row = firstRow();
    row.enemyWavaTime = 1.5f;
    row.enemyWavaFrequenceTime = 3;
    row.startime = 5.5f;
    begin();
    // The first wave ends at 1.5 seconds and the next starts at 1.5 + 3 = 4.5, so at 4.4 there is
    // still the one zombie from the first.
    seconds(4.4f);
    EXPECT_EQ(level().putongCount, 1);
    seconds(4);
    EXPECT_EQ(level().putongCount, 2);
    // At 8.4 seconds the level's 5.5 are long over, but two zombies live, so the level is still
    // running.
    EXPECT_TRUE(level().GameStart);

    killAll();
    frames();
    EXPECT_FALSE(level().GameStart);
    result().JieSuanShowFalse(0);
    EXPECT_TRUE(named("JieSuna").active());
}

TEST_F(SniperLevelsTest, PastTheTableTheRowsGoRoundAsTheLastLevel) {
    // Leaves rows 0 to 2, of which 1 and 2 are playable. The third start goes back to row 1, and
    // from there on the title stays Last Level.
    level().levelConfig.resize(3);
    const std::pair<int, const char*> levels[] = {
        {1, "Level 1"}, {2, "Level 2"}, {1, "Last Level"}, {2, "Last Level"}, {1, "Last Level"}};
    for (const auto& [row, title] : levels) {
        level().InitLevel();
        EXPECT_EQ(level().lvID, row);
        EXPECT_EQ(labelAt(named("JieSuna"), "Level_Show").text, title);
    }
    EXPECT_EQ(level().levelConfig[1].enemyFrequence, 0.5f);
}

TEST_F(SniperLevelsTest, NamesAreUniqueAndTakeTheirMarkersWithThem) {
    // Two letters allow just 64 names of six letters, so 120 zombies make clashes likely unless
    // names are checked against those in use.
    level()._charList = "ab";
    const int markersBefore = named("XiFu").childCount();
    std::set<std::string> names;
    for (int i = 0; i < 120; ++i) names.insert(dummy({-20, 0, 0})->object().name());
    EXPECT_EQ(names.size(), 120u);
    // The marker bears the zombie's name without its first two characters.
    EXPECT_TRUE(named("XiFu").findChild(names.begin()->substr(2)));
    killAll();
    frames();
    EXPECT_EQ(named("XiFu").childCount(), markersBefore);
}

TEST_F(SniperLevelsTest, AnAlphabetThatCannotNameZombiesIsALoadError) {
    const auto stageWith = [&](const char* alphabet) {
        stage(fmt::format(R"(
- components:
    GunsModeSpace.GunLvCtrl:
      _charList: "{}"
      levelConfig: [{{}}, {{enemyBornPos: ., normalEnemy: [./Point]}}]
  children: [{{name: Point}}])",
                          alphabet));
    };
    // What counts is the number of different characters, as "aaa" fails like "a". An underscore is
    // refused even beside two good letters.
    for (const char* alphabet : {"", "a", "aaa", "ab_"}) EXPECT_ANY_THROW(stageWith(alphabet)) << alphabet;
    // The same scene with a good alphabet loads, so the errors above come from the alphabet alone.
    EXPECT_NO_THROW(stageWith("ab"));
}

TEST_F(SniperLevelsTest, TheVisitIsReportedOnce) {
    const auto recorded = std::make_shared<RecordedAnalytics>();
    // The recorder must be in place before the level starts, so that the visit is reported to it.
    Services::current().provide<Analytics>(recorded);
    level().InitLevel();
    seconds(11);
    recorded->lines.clear();
    // Pausing and leaving the scene could each send the report; the expected list has room for
    // one.
    level().object().tell(&Component::onPause, true);
    level().object().tell(&Component::onPause, false);
    stage("- name: Elsewhere");
    std::erase_if(recorded->lines, [](const std::string& line) { return !line.starts_with("杀手玩法"); });
    EXPECT_EQ(recorded->lines,
              (std::vector<std::string>{"杀手玩法 杀手玩法 关数 摘要：1", "杀手玩法 杀手玩法 游戏时间/s 摘要：10"}));
}

}  // namespace
