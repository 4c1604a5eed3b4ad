/*
 * Plays levels of the virud arena and checks their waves, drops, rewards, skills, timed effects
 * and the report on leaving. yard() sets up a level from a line of settings, GameBegin() starts
 * it, and the reward panel shows that it is cleared, which needs both its time to be up and its
 * zombies to be dead. Tests about drops, skills and effects skip the fighting and call the arena,
 * the player or a button directly. Some state outlives a scene, such as an unlocked weapon, so the
 * order of cases in a table can matter.
 */
#include "game/combat/skills/black_hole.h"
#include "game/modes/arena/virud/pickups.h"
#include "game/modes/arena/virud/reward_panel.h"
#include "game/modes/arena/virud/sentry.h"
#include "support/recorded_analytics.h"
#include "support/virud_yard.h"

namespace {

using namespace ZiroruVirudSpace;

class VirudLevels : public VirudYard {
protected:
    static int spawnedAt(std::string_view point) { return named(point).childCount(); }
    static int pickups() { return findAllInScene<GetBase>().count(); }
    // Fits only a level that is cleared within a second of its start, as one without zombies is.
    void clearLevel() {
        arena().GameBegin();
        ASSERT_TRUE(runUntil([] { return named("RewardPanel").active(); }, 1));
        frames();
    }
};

TEST_F(VirudLevels, WavesTakeTheSpawnPointsInTurnAndTheLevelWaitsForItsLastZombie) {
    yard("",
         "startime: 7.5, enemyFrequence: 0.9, enemyWavaTime: 2, enemyWavaFrequenceTime: 1, "
         "eliteEnemy: [/Kinds/Walker], eliteEnemyBorn: 4");
    seconds(2);
    EXPECT_TRUE(arena()._enemyList.empty()) << "nothing comes before the brief is confirmed";
    arena().GameBegin();
    seconds(2.9f);
    // Of 7.5 seconds 4.6 are left, and the clock rounds up to 5.
    EXPECT_EQ(textOf("WaveClock/Text"), "<Color=yellow>00:05</Color>");
    EXPECT_EQ(spawnedAt("North"), 2);
    seconds(3);
    EXPECT_EQ(spawnedAt("East"), 3) << "the fourth zombie brings an elite";
    seconds(5);
    EXPECT_EQ(spawnedAt("North"), 3);
    // A wave lasts 2 seconds with a pause of 1, and zombies come 0.9 apart: two from North, two
    // from East, then one from North before 7.5 is reached. With the elite at East that makes six.
    EXPECT_EQ(textOf("ZombieCounter/Text"), "6");
    EXPECT_FALSE(named("RewardPanel").active());
    killAll();
    frames();
    EXPECT_TRUE(named("RewardPanel").active());
}

TEST_F(VirudLevels, SpawningStandsStillAtAHundredZombies) {
    yard("", "startime: 100, enemyFrequence: 0, enemyWavaTime: 100");
    arena().GameBegin();
    seconds(2);
    EXPECT_EQ(arena()._enemyList.count(), 100);
    // One death makes room for one more, and within two frames the count is back at a hundred.
    arena()._enemyList[0]->send("BeAttack", 1000);
    frames(2);
    EXPECT_EQ(arena()._enemyList.count(), 100);
}

TEST_F(VirudLevels, ForcedDropsComeInOrderAndThenOneForEveryTwentyDeaths) {
    // The empty first entry uses up a death without a drop. The second names both a prop and a
    // weapon, and the prop alone falls.
    yard("", "mustFall: [{}, {propType: 速度, weaponsType: 激光}, {weaponsType: 激光}]");
    const auto die = [](int times) {
        for (int i = 0; i < times; ++i) arena().DieFallGameObject({20, 6, 0});
        return pickups();
    };
    EXPECT_EQ(die(1), 0);
    EXPECT_EQ(die(1), 1);
    EXPECT_TRUE(findInScene<PropSpeed>());
    EXPECT_EQ(die(1), 2);
    EXPECT_EQ(the<WeaponBase>().weaponsType, WeaponsType::激光);
    // After the three listed entries the count of twenty starts: nineteen deaths bring nothing and
    // the next brings the third pickup.
    EXPECT_EQ(die(19), 2);
    EXPECT_EQ(die(1), 3);
    // Eight hundred deaths at one drop in twenty add 40 to the 3 that lie there.
    EXPECT_EQ(die(20 * 40), 43) << "every kind has its package";
    seconds(3);
    // They were dropped from a height of 6 and have come down to where the player can reach them.
    for (const auto& pickup : findAllInScene<GetBase>()) EXPECT_NEAR(pickup->object().position().y, 1.1f, 0.1f);
    seconds(58);
    EXPECT_EQ(pickups(), 0);
}

TEST(VirudLevelTable, EditingFillsEveryNthDropAndAStepOfZeroChangesNothing) {
    LevelConfig row;
    row.OnPaseMustFall(5);
    // Asking for fewer entries than there are must not cut the list: five remain.
    row.OnPaseMustFall(2);
    row.OnPaseMustFall(1, 2, PropType::血包);
    row.OnPaseMustFall(3, 4, WeaponsType::激光);
    // With a step of zero a loop that advances by it would not end, and the calls must also leave
    // the entries as they are.
    row.OnPaseMustFall(0, 0, PropType::护盾);
    row.OnPaseMustFall(0, 0, WeaponsType::加特林);
    EXPECT_EQ(row.mustFall,
              (List<PropItem>{{}, {}, {.propType = PropType::血包}, {}, {.weaponsType = WeaponsType::激光}}));
}

TEST_F(VirudLevels, TheRewardIsTheFirstWeaponOfAsManyOfThreeDropsAsThereAre) {
    // A weapon in fourth place is out of reach and gives none. Where two of the first three are
    // weapons, the earlier one is taken, here at index 4.
    const struct {
        const char* drops;
        int weapon;
        bool unlocks;
    } cases[] = {
        {"[]", 0, false},
        {"[{propType: 血包}]", 0, false},
        {"[{}, {}, {}, {weaponsType: 激光}]", 0, false},
        {"[{}, {weaponsType: 激光}, {weaponsType: 加特林}]", 4, true},
        {"[{weaponsType: 激光}]", 4, false},  // The unlock has outlasted its scene.
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drops);
        yard("", fmt::format("mustFall: {}", c.drops));
        clearLevel();
        EXPECT_EQ(player().atkIndex, c.weapon);
        EXPECT_EQ(named("UNLOCK").active(), c.unlocks);
        EXPECT_EQ(named("Content").child(4).child("Icon").shown(), c.weapon == 4);

        the<RewardPanel>().OnNextLevelClick();
        clearLevel();
        // Showing the panel a second time must not fill the list of weapons again on top of the
        // first six.
        EXPECT_EQ(named("Content").childCount(), 6);
        EXPECT_FALSE(named("UNLOCK").active());
    }
}

TEST_F(VirudLevels, AClearedLevelAsksForAnAdAtMostOnceAMinute) {
    yard("", "startime: 0");
    seconds(40);
    clearLevel();
    EXPECT_EQ(arena().chaPinTime, 10);
    seconds(20);
    the<RewardPanel>().OnNextLevelClick();
    clearLevel();
    // The twenty seconds between the two clearings raise chaPinTime by exactly twenty, so the
    // second clearing has not set it back.
    EXPECT_EQ(arena().chaPinTime, 30);
}

TEST_F(VirudLevels, ACoolDownNeverFreesASkillThatHasNoCharge) {
    const struct {
        const char* button;
        const char* pickup;
        // A pointer to the arena's counter, which lets one loop check both skills.
        int ZiroruVirudLvCtrl::*charges;
    } skills[] = {{"BlockHole_Btn", "hole", &ZiroruVirudLvCtrl::heiDongHave},
                  {"TowerHelp", "sentry", &ZiroruVirudLvCtrl::shaoPaoHave}};
    for (const auto& skill : skills) {
        SCOPED_TRACE(skill.button);
        yard(fmt::format("- {{name: Charge, use: templates/virud/pickups/{}, shown: false}}", skill.pickup));
        Button& button = named(skill.button).get<Button>();
        const auto pickUp = [] { clone(named("Charge")).get<GetBase>().InitGetPanel(); };
        EXPECT_FALSE(button.usable);
        pickUp();
        pickUp();
        button.onClick();
        EXPECT_FALSE(button.usable);
        EXPECT_TRUE(runUntil([&] { return button.usable; }, 7));

        // A pickup frees the button while a cool-down runs, and so all charges can go before that ends.
        pickUp();
        button.onClick();
        pickUp();
        button.onClick();
        button.onClick();
        seconds(8);
        EXPECT_FALSE(button.usable);
        const int sentries = findAllInScene<ShaoPaoFire>().count();
        // Calls the handler directly, past the disabled button: with no charge it must neither
        // count below zero nor set anything up.
        button.onClick();
        EXPECT_EQ(arena().*skill.charges, 0);
        EXPECT_EQ(labelAt(button.object(), "Text").text, "0");
        EXPECT_EQ(findAllInScene<ShaoPaoFire>().count(), sentries);
        EXPECT_FALSE(findInScene<BlackHole>());
    }
}

TEST_F(VirudLevels, ASecondPickupRestartsItsEffectWithoutASecondCountDown) {
    yard();
    player().shelderS_Time = 10;
    const struct {
        std::function<void()> take;
        std::function<bool()> lasts;
        float secondsOnScreen;
    } effects[] = {
        {[] { arena().BullectTime(); }, [] { return timeScale() == 0.5f; }, 6},
        {[] { player().SpeedUp(); }, [] { return player().speedDefcult == 2; }, 10},
        {[] { player().StartShelder(); }, [] { return player().isShelder; }, 10},
    };
    for (const auto& effect : effects) {
        effect.take();
        // Were the first count-down still running, it would end an effect of 6 seconds 1.9 after
        // the second pickup. Instead the effect must hold for 5.7 seconds and be gone at 6.2.
        seconds(4.1f);
        effect.take();
        seconds(effect.secondsOnScreen - 0.3f);
        EXPECT_TRUE(effect.lasts()) << effect.secondsOnScreen;
        seconds(0.5f);
        EXPECT_FALSE(effect.lasts()) << effect.secondsOnScreen;
    }
}

TEST_F(VirudLevels, AVisitIsReportedWithItsTimeLevelsAndDeaths) {
    const auto recorded = std::make_shared<RecordedAnalytics>();
    Services::current().provide<Analytics>(recorded);
    yard();
    // Moves on to the second level, which is the number the report gives; the 3.5 seconds are
    // reported as 3.
    arena().InitLevel();
    player().BeAttack(1000);
    seconds(3.5f);
    recorded->lines.clear();
    stage("[{name: Menu}]");
    EXPECT_EQ(recorded->lines, (std::vector<std::string>{
                                   "小游戏游玩统计2 当前游玩关卡(从第一关开始，0表示游戏为正常开始就退出) 摘要：2",
                                   "小游戏游玩统计2 当前游玩时间 摘要：3", "小游戏游玩统计2 玩家死亡次数 摘要：1"}));
}

}  // namespace
