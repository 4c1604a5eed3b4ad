/*
 * Stages the city HUD with its rank-up and mission panels, drives them through events and button
 * handlers, and checks what they show and what they pay into the record. Rewards can be taken
 * plainly or through a video, whose card closeCardAfter() closes. The later tests are about order:
 * which panel gives way to which, and that a reward is not paid twice when panels, videos and
 * level-ups overlap.
 */
#include "game/world/hud/city_hud.h"

#include "engine/canvas/canvas.h"
#include "game/core/scene_loader.h"
#include "game/ui/widgets.h"
#include "game/world/hud/end_panels.h"
#include "game/world/hud/rank_up.h"
#include "game/world/units/unit.h"
#include "support/parade_ground.h"

namespace {

using namespace BaseMonoManager::Panel;

class CityHudTest : public ParadeGround {
protected:
    // Further objects are appended to the same list, so `more` has to begin on a new line with its
    // own "- " entries.
    void showHud(const std::string& more = "") {
        muster(R"(
- use: templates/ads_front
- use: templates/ui/canvas
  children: [{use: templates/hud/city}, {use: templates/panels/rank_up}, {use: templates/panels/mission_complete}]
)" + more);
        seconds(1);
    }
    static MainPanel& hud() { return the<MainPanel>(); }
    static RankUpPanel& rankUp() { return the<RankUpPanel>(); }
    static void levelUp() { EventCenter::Broadcast(EventCentType::LevelUP); }
    // How long the card stays open decides the reward: in these tests closing it after 1 second
    // pays nothing, after 3.5 seconds it pays. The last half second lets the outcome reach the
    // panel.
    void closeCardAfter(float time) {
        seconds(time);
        findNamed("CloseAd")->get<Button>().onClick();
        seconds(0.5f);
    }
};

TEST_F(CityHudTest, ShowsTheRecord) {
    showHud();
    // Multiplied before it is divided, so that whole-number division does not turn 2 / 5 into 0.
    record().HP = record().defcultHP * 2 / 5;
    record().playerLv = 1;
    record().playerExp = record().playerExpLvUp[1] / 2;
    record().playerCirLv = 3;
    hud().OnCoinChange();
    frames();
    EXPECT_FLOAT_EQ(hud().bloodImg->fill, 0.4f);
    EXPECT_FLOAT_EQ(hud().lvImg->fill, 0.5f);
    EXPECT_FLOAT_EQ(hud().cirImg->fill, 0.6f);
    EXPECT_EQ(hud().coin->text, "100");
}

TEST_F(CityHudTest, ClearingKillsTheArmyAloneAndForgivesCrimeForFourSeconds) {
    showHud(R"(
- {use: templates/units/tank, at: [9, 0, 40]}
- name: Passer
  use: templates/units/soldier
  at: [0, 0, 40]
  components: {Modularity.ArticalTag: {enemyType: NPC}, Modularity.GroundPosMove: {enabled: false}})");
    record().playerCirLv = 3;
    hud().OnClearCirmleBtnDown();
    EXPECT_LE(named("Tank").get<Modularity::BaseEnemy>().HP, 0);
    EXPECT_GT(named("Passer").get<Modularity::BaseEnemy>().HP, 0);
    // The sum covers both the level and the points towards the next one.
    EXPECT_EQ(record().playerCirLv + record().playerCirValue, 0);
    // The first crime is set 2.5 seconds after clearing and is forgiven by 3.1. The second is set
    // at 4.1, past the four seconds, and still stands at 4.7.
    for (const auto& [pause, levelAfter] : {std::pair{2.5f, 0}, std::pair{1.0f, 1}}) {
        seconds(pause);
        record().playerCirLv = 1;
        seconds(0.6f);
        EXPECT_EQ(record().playerCirLv, levelAfter);
    }
}

TEST_F(CityHudTest, AMissionTextFadesInAndGoesByItself) {
    showHud();
    const SceneObject& board = named("MessionBord");
    EventCenter::Broadcast(EventCentType::MESSION_UI, std::string("Go north"));
    // The text is still fully opaque at 2.4 seconds, and its board is hidden by 2.8.
    seconds(2.4f);
    EXPECT_EQ(labelAt(board, "Info").text, "Go north");
    EXPECT_EQ(board.get<CanvasGroup>().opacity, 1);
    seconds(0.4f);
    EXPECT_FALSE(board.shown());
}

TEST_F(CityHudTest, ARankUpOffersTheWeakestSkillsAndPaysOnce) {
    showHud();
    int index = 0;
    // The lowest level, 1, is at indexes 1 and 2, so the upgrade checked below must raise index 1
    // from 1 to 2.
    for (const int level : {3, 1, 1, 2, 5}) record().skillInfos[index++] = {.lv = level, .skillSprite = {}};
    levelUp();
    EXPECT_TRUE(named("GetSkillLevelUp").shown());
    EXPECT_FALSE(named("GetNewSkill").shown());
    rankUp().OnSkillLvUPBtnDown(false);
    // The skill was this showing's reward, so taking the coins as well must add nothing.
    rankUp().OnGetCoinBtnDown(false);
    EXPECT_EQ(record().skillInfos[1].lv, 2);
    EXPECT_EQ(record().coin, 0);

    // Three upgrades end as levels 2 and 1: they are spread over the entries instead of piling up
    // on the first.
    for (int i = 0; i < 3; ++i) {
        levelUp();
        rankUp().OnDefcultSkillLvUPBtnDown(false);
    }
    EXPECT_EQ(record().skillBase[0].lv, 2);
    EXPECT_EQ(record().skillBase[1].lv, 1);
}

TEST_F(CityHudTest, ARankUpStaysOpenUntilItsVideoHasPaid) {
    showHud();
    levelUp();
    // True takes the reward through a video. Its card is closed too early here, so the panel stays
    // open for another try.
    rankUp().OnGetCoinBtnDown(true);
    closeCardAfter(1);
    EXPECT_TRUE(rankUp().object().shown());
    EXPECT_EQ(record().coin, 0);
    seconds(2);
    rankUp().OnGetCoinBtnDown(true);
    closeCardAfter(3.5f);
    EXPECT_FALSE(rankUp().object().shown());
    EXPECT_EQ(record().coin, 1000);

    // A plain reward that is taken while a video runs is that showing's only one.
    seconds(2);
    // The skill is asked for by video, but the plain 500 coins are taken first, and a new level-up
    // opens the panel again. When the old video then ends, it must neither raise the skill nor
    // close the new showing.
    levelUp();
    rankUp().OnDefcultSkillLvUPBtnDown(true);
    rankUp().OnGetCoinBtnDown(false);
    levelUp();
    closeCardAfter(3.5f);
    EXPECT_EQ(record().coin, 1500);
    EXPECT_EQ(record().skillBase[0].lv, 0);
    EXPECT_TRUE(rankUp().object().shown());
}

TEST_F(CityHudTest, AFinishedMissionPaysOnceWhatItShows) {
    vars().messionLevelConfigs[0].rewardCount = 150;
    showHud(R"(
- use: templates/ui/canvas
  components: {CanvasGroup: {}, BaseMonoManager.LOAD.KorvaneLoadScene: {slider: ./Bar, sliderText: ./VersionText}}
  children: [{name: Bar, use: templates/ui/slider}, {name: VersionText, use: templates/ui/label}])");
    MessionPanel& panel = the<MessionPanel>();
    panel.object().show();
    EXPECT_EQ(labelAt(panel.object(), "Reward/RewardCount").text, "+150");
    EXPECT_EQ(labelAt(panel.object(), "RewardMore/RewardCount").text, "+450");
    // The video pays three times the reward, 3 * 150 = 450. Going on with Next afterwards must
    // move to the next level without adding the plain 150.
    panel.OnGetMoreBtnDown();
    closeCardAfter(3.5f);
    panel.OnNextBtnDown();
    EXPECT_EQ(record().coin, 450);
    EXPECT_EQ(state().lv, 1);
}

TEST_F(CityHudTest, AWonMissionSendsGameOverAwayAndHoldsItsLevelUpsUntilCollected) {
    showHud(R"(
- use: templates/ui/canvas
  children: [{use: templates/panels/game_over}]
- use: templates/ui/canvas
  components: {CanvasGroup: {opacity: 0}, BaseMonoManager.LOAD.KorvaneLoadScene: {slider: ./Bar, sliderText: ./VersionText}}
  children: [{name: Bar, use: templates/ui/slider}, {name: VersionText, use: templates/ui/label}])");
    SceneObject& gameOver = the<GameOverPanel>().object();
    const CanvasGroup& loadingScreen = the<KorvaneLoadScene>().object().get<CanvasGroup>();
    levelUp();
    // HPChange() takes the loss, so passing the whole HP brings the hero down.
    state().HPChange(record().HP);
    ASSERT_TRUE(gameOver.shown());

    // The mission was won in the frame in which the hero fell.
    the<MessionPanel>().object().show();
    EXPECT_FALSE(gameOver.shown());
    EXPECT_FALSE(rankUp().object().shown());
    // Time has to run at normal speed again once the game-over panel has been sent away.
    EXPECT_EQ(timeScale(), 1);

    // While the mission panel is up, neither a new level-up nor another hit may put a panel over
    // it.
    levelUp();
    state().HPChange(10);
    seconds(1);
    EXPECT_FALSE(gameOver.shown());
    EXPECT_FALSE(rankUp().object().shown());
    EXPECT_TRUE(the<MessionPanel>().object().shown());

    // Collected, the mission gives way to the level-up that it held, and the next one waits for that.
    const int coins = record().coin;
    the<MessionPanel>().OnNextBtnDown();
    EXPECT_TRUE(rankUp().object().shown());
    the<MessionPanel>().object().show();  // As a won mission goes on doing.
    state().HPChange(record().HP);
    seconds(1);
    EXPECT_FALSE(the<MessionPanel>().object().shown());
    EXPECT_TRUE(rankUp().object().shown());
    EXPECT_FALSE(gameOver.shown());
    // Loading waits too: the screen stays transparent until the level-up has been collected.
    EXPECT_EQ(loadingScreen.opacity, 0);

    rankUp().OnGetCoinBtnDown(false);
    // The mission's reward is in the sum once, although its panel was asked to show again in the
    // meantime.
    EXPECT_EQ(record().coin, coins + vars().messionLevelConfigs[0].rewardCount + rankUp().giftCoinConfig);
    EXPECT_FALSE(rankUp().object().shown());
    EXPECT_EQ(loadingScreen.opacity, 1);
}

}  // namespace
