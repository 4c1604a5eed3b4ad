/*
 * Plays short survival waves in a test yard and checks the clock, the breaks between waves, the
 * spawning, the two arrows and what is reported on leaving. A test writes its wave table as text
 * with wave(), hands it to yard(), lets game time pass with seconds(), frames() or runUntil(), and
 * then reads labels, objects and the fields of waves(). Killing or removing the zombies is a step
 * of its own, since a wave whose time is up still waits for them. Loops over cases call yard()
 * again to begin each case afresh.
 */
#include "game/modes/arena/survival/zombie_callbacks.h"
#include "support/recorded_analytics.h"
#include "support/survival_yard.h"

namespace {

class SurvivalWaves : public SurvivalYard {
protected:
    // Doubled braces come out of fmt as single ones, and the trailing comma lets rows be joined
    // with + into one table.
    static std::string wave(int number, std::string_view settings, std::string_view points = "./Sphere (1)") {
        return fmt::format("{{lvID: {}, {}, bornEnemyTrans: [{}]}}, ", number, settings, points);
    }
    static const std::string& clock() { return textOf("WaveClock/Text"); }
    static int spawnedAt(int point) { return named(fmt::format("Sphere ({})", point)).childCount(); }
    static bool inBreak() { return !waves().endGameADS; }
};

TEST_F(SurvivalWaves, TheBreakWaitsForTheLastZombieAndLastsTenSeconds) {
    yard("", wave(1, "lvTime: 3, enemyMax: 2, bornEnemyFrequency: 1") + wave(2, "lvTime: 75"));
    // The clock starts one second below lvTime: 3 reads 00:02 here, and the 75 of the second wave
    // reads 01:14 further down.
    EXPECT_EQ(clock(), "<Color=#7AF4FB>00:02</Color>");
    // Five seconds outlast the wave's three, but two zombies are alive, so the clock rests at zero
    // and no break begins.
    seconds(5);
    EXPECT_EQ(clock(), "<Color=#7AF4FB>00:00</Color>");
    EXPECT_EQ(textOf("ZombieCounter/Text"), "2");

    click("FireBtn");
    killAll();
    seconds(1);
    // The red count runs from 9 down to 0, and the second after 0 starts the next wave, which also
    // gives back speedLv 1.
    EXPECT_EQ(clock(), "<Color=red>9</Color>");
    EXPECT_EQ(player().speedLv, 2);
    EXPECT_FALSE(player().isFire2 || named("FireBtn").get<Button>().usable);
    seconds(9);
    EXPECT_EQ(clock(), "<Color=red>0</Color>");
    EXPECT_TRUE(named("FireBtn").get<Button>().usable);
    seconds(1);
    EXPECT_EQ(clock(), "<Color=#7AF4FB>01:14</Color>");
    EXPECT_EQ(player().speedLv, 1);
}

TEST_F(SurvivalWaves, AZombieRemovedAliveDoesNotHoldTheBreak) {
    yard("", wave(1, "lvTime: 2, enemyMax: 2, bornEnemyFrequency: 1") + wave(2, "lvTime: 75"));
    seconds(2);
    ASSERT_EQ(waves()._enemyList.count(), 2);
    for (const Ref<SceneObject> zombie : waves()._enemyList) zombie->remove();
    EXPECT_TRUE(runUntil(inBreak, 1.1f));
    EXPECT_TRUE(waves()._enemyList.empty());
}

TEST_F(SurvivalWaves, AWaveOfAFractionalTimeEnds) {
    yard("", wave(1, "lvTime: 1.3"));
    seconds(1);
    // With 0.3 seconds left the clock already reads zero. Counting in whole seconds goes from 0.3
    // to -0.7, so a wave that ended only at exactly zero would go on for good.
    EXPECT_EQ(clock(), "<Color=#7AF4FB>00:00</Color>");
    EXPECT_TRUE(runUntil(inBreak, 1.1f));
}

TEST_F(SurvivalWaves, ABreakShowsTheNextAreaAndPointsAtItsDoorUntilThatIsHidden) {
    yard("- {name: Spot, shown: false}\n- {name: Exit, at: [20, 0, 0], components: {AreaDoorCtrl: {}}}",
         wave(1, "lvTime: 1") + wave(2, "lvTime: 1, lvShows: [/Spot], openDoor: /Exit"));
    EXPECT_FALSE(named("Spot").shown() || named("DoorArrow").shown());
    // The first wave is over by now, and the break already shows what the second row lists.
    seconds(1);
    EXPECT_TRUE(named("Spot").shown() && named("DoorArrow").shown());
    EXPECT_NEAR(named("DoorArrow/Look").forward().x, 1, 0.01f);

    named("Spot").hide();
    named("Exit").hide();
    // This takes in the second row twice, each time with lvTime 1 and a break after it. Neither
    // the area nor the arrow may come back once hidden by hand.
    seconds(30);
    EXPECT_FALSE(named("Spot").shown() || named("DoorArrow").shown());
    EXPECT_EQ(waves().nowLV.lvID, 2) << "the last wave repeats";
    EXPECT_EQ(waves().chapingLV, 3);
}

TEST_F(SurvivalWaves, OnlyTheSecondBreakAndLaterOnesAskForAnAd) {
    yard("- use: templates/ads_front", wave(1, "lvTime: 1"));
    // Eleven seconds hold the first wave and its break; two more play the repeated wave and reach
    // the second break.
    seconds(11);
    EXPECT_EQ(Vexlo_ADS_GOOGLE::Instance().msg, "");
    seconds(2);
    EXPECT_EQ(Vexlo_ADS_GOOGLE::Instance().msg, "无");
}

TEST_F(SurvivalWaves, ASpawnPointBehindAWallFallsBackToAnOpenArea) {
    // The row asks for point 4, which opens with wall 16. With no wall down the zombie comes out
    // at 1, with wall 8 down at 2, and with 8 and 11 down at 3.
    const struct {
        std::vector<int> fallenWalls;
        int point;
    } cases[] = {{{}, 1}, {{8}, 2}, {{8, 11}, 3}, {{16}, 4}};
    for (const auto& c : cases) {
        yard("", wave(1, "lvTime: 9, bornEnemyFrequency: 1", "./Sphere (4)"));
        for (const int wall : c.fallenWalls) named(fmt::format("AreaWall ({})", wall)).hide();
        waves().nowLV.enemyMax = 1;
        seconds(1);
        EXPECT_EQ(spawnedAt(c.point), 1) << c.point;
    }
}

TEST_F(SurvivalWaves, FromTheEleventhEveryTenthZombieBringsAnEliteEvenOverTheCap) {
    std::string table;
    for (int number = 1; number <= 9; ++number) table += wave(number, "lvTime: 1");
    table += wave(10, "lvTime: 1, enemyMax: 12, bornEnemyFrequency: 12");
    table += wave(11, "lvTime: 1, enemyMax: 7, bornEnemyFrequency: 7, lvShows: [/Omen]");
    table +=
        wave(12, "lvTime: 3, enemyMax: 3, bornEnemyFrequency: 2, isDoubleBorn: true", "./Sphere (1), ./Sphere (2)");
    yard("- {name: Omen, shown: false}", table);
    named("AreaWall (8)").hide();
    // Makes the tenth row the next one, so the short rows before it need not be played.
    waves().nowLV.lvID = 9;
    for (const int alive : {12, 7}) {
        ASSERT_TRUE(runUntil([] { return !waves()._enemyList.empty(); }, 13));
        EXPECT_EQ(waves()._enemyList.count(), alive);
        killAll();
        seconds(5);
        EXPECT_EQ(named("Omen").shown(), alive == 7) << "it comes with the eleventh wave, not in the break before";
    }
    // The seven of the eleventh wave and three of the twelfth make ten, so an elite comes as a
    // fourth although enemyMax is 3. Two points then hold two each.
    seconds(9);
    EXPECT_EQ(howMany<JingYingCallBack>(), 1);
    EXPECT_EQ(spawnedAt(1), 2);
    EXPECT_EQ(spawnedAt(2), 2);
}

TEST_F(SurvivalWaves, OtherKindsTakeTheTurnsOfRegularZombiesCountedFromEachWavesStart) {
    const std::string kinds = "specials: [{enemy: /Spares/Elite, every: 3}, {enemy: /Spares/Spitter, every: 2}]";
    yard("",
         wave(1, "lvTime: 2, enemyMax: 9, bornEnemyFrequency: 2, " + kinds) +
             wave(2, "lvTime: 1, enemyMax: 9, bornEnemyFrequency: 2, specials: [{enemy: /Spares/Elite, every: 3}]"));
    seconds(1);
    EXPECT_EQ(waves()._enemyList.count(), 4);
    EXPECT_EQ(howMany<JingYingCallBack>(), 1) << "the third";
    EXPECT_EQ(howMany<FarEnemyCtrl>(), 2) << "the second and the fourth";

    killAll();
    ASSERT_TRUE(runUntil([] { return waves().nowLV.lvID == 2; }, 12));
    seconds(1);
    EXPECT_EQ(waves()._enemyList.count(), 2);
    // Had the count gone on from the first wave's four, these two would be the fifth and sixth,
    // and the sixth would be an elite.
    EXPECT_EQ(howMany<JingYingCallBack>(), 0) << "the count begins again";
}

TEST_F(SurvivalWaves, TheArrowPointsAtAZombieOffAnyEdgeUnlessOneIsOnScreen) {
    const struct {
        Vec2 place;
        Vec2 edge;  ///< Zero for a zombie on screen.
    } cases[] = {{{3, 5}, {0, 0}}, {{20, 0}, {1, 0}}, {{-20, 0}, {-1, 0}}, {{0, -10}, {0, -1}}, {{0, -50}, {0, -1}}};
    yard();
    for (const auto& c : cases) {
        stander(c.place.x, c.place.y);
        // A second zombie far off the right edge shows that one on screen is enough to hide the
        // arrow, and that the arrow does not turn to this one instead.
        stander(55, 0);
        frames();
        const SceneObject& arrow = named("ZombieArrow");
        EXPECT_EQ(arrow.shown(), c.edge != Vec2(0)) << c.place.x << ", " << c.place.y;
        // For a zero edge both sides are zero and the check holds by itself; otherwise the arrow
        // must lie at least 200 out towards that edge.
        EXPECT_GE(glm::dot(Vec2(arrow.localPosition()), c.edge), 200 * length(c.edge)) << c.place.y;
        killAll();
    }
}

TEST_F(SurvivalWaves, AVisitIsReportedOnceWithItsWaveAndDeaths) {
    const auto recorded = std::make_shared<RecordedAnalytics>();
    Services::current().provide<Analytics>(recorded);
    for (const bool pauses : {false, true}) {
        yard();
        player().BeAttack(1000);
        recorded->lines.clear();
        // A pause before leaving must not add a second report, nor keep the one on leaving from
        // being complete.
        if (pauses) waves().object().tell(&Component::onPause, true);
        stage("[{name: Menu}]");
        EXPECT_EQ(recorded->lines, (std::vector<std::string>{"小游戏游玩统计 当前游玩关数 摘要：1",
                                                             "小游戏游玩统计 玩家死亡次数 摘要：1"}));
    }
}

}  // namespace
