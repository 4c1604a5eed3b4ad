/*
 * Handles the end of a mission, lost or won. The game-over event opens its panel unless the
 * mission already counts as won; the mission panel, when it opens, closes the game-over panel and
 * has the rank-up panel hold its offer back. Paying the reward moves on to the next level, and
 * then either shows the held offer, which loads the game scene when it has been taken, or loads
 * that scene directly.
 */
#include "game/world/hud/end_panels.h"

#include "game/core/game_manager.h"
#include "game/core/scene_loader.h"
#include "game/services/ads_front.h"
#include "game/ui/widgets.h"
#include "game/world/hud/rank_up.h"

namespace BaseMonoManager::Panel {
namespace {

/// The multiple that the video button names.
constexpr int kShownVideoMultiple = 3;
constexpr float kPayAfterVideoDelay = 0.1f;

void goHome() {
    Vexlo_ADS_GOOGLE::Instance().ADSInterstitialShow("无");
    KorvaneLoadScene::Instance().LoadSync("ManueScene");
}

int missionReward() {
    return vars().messionLevelConfigs[GameManager::Instance().lv].rewardCount;
}

void close(const BasePanel& from, PanelType panelType) {
    if (const Ref<SceneObject> panel = from.GetPanel(panelType)) panel->hide();
}

Ref<RankUpPanel> rankUpOf(const BasePanel& from) {
    const Ref<SceneObject> panel = from.GetPanel(PanelType::RANKUP_PANEL);
    return panel ? panel->find<RankUpPanel>() : nullptr;
}

void playNextMission() {
    KorvaneLoadScene::Instance().LoadSync("GameScene");
}

}  // namespace

bool isMissionWon(const BasePanel& panel) {
    const Ref<SceneObject> mission = panel.GetPanel(PanelType::MESSION_PANEL);
    if (!mission) return false;
    const Ref<MessionPanel> collectable = mission->find<MessionPanel>();
    // Both signs are needed: the panel hides itself when it pays, yet the mission still counts as
    // won while a held offer is open or the scene is loading.
    return mission->shown() || (collectable && collectable->isCollected());
}

void GameOverPanel::describe(Description<GameOverPanel>& d) {
    d.extends<BasePanel>();
    OPERATIONS(d, Init, OnHomeBtnClick, OnRevivalBtnClick, Revival);
}

void GameOverPanel::onFirstRun() {
    InitPanelType();
    subscriptions_.add(EventCentType::GameOver, *this, &GameOverPanel::Init);
}

void GameOverPanel::Init() {
    if (isMissionWon(*this)) return;
    object().show();
}

void GameOverPanel::OnHomeBtnClick() {
    goHome();
}

void GameOverPanel::OnRevivalBtnClick() {
    Vexlo_ADS_GOOGLE::Instance().ADSVideoShow(1, {*this, [this] { Revival(); }}, "重新开始游戏");
}

void GameOverPanel::Revival() {
    // Health is refilled before the panel hides, because hiding it sets the time scale back to 1
    // and the game runs on.
    vars().playerConfig.HP = vars().playerConfig.defcultHP;
    object().hide();
}

void MessionPanel::describe(Description<MessionPanel>& d) {
    d.extends<BasePanel>();
    SETTINGS(d, getCoinTurns);
    OPERATIONS(d, OnNextBtnDown, OnGetMoreBtnDown, GetMoreCoin, OnHomeBtnDown);
}

void MessionPanel::onFirstRun() {
    InitPanelType();
    registered_ = true;
}

void MessionPanel::onEnable() {
    // A won mission goes on asking for the panel, but what it paid for has been taken.
    if (paid_) return object().hide();
    labelAt(object(), "Reward/RewardCount").text = fmt::format("+{}", missionReward());
    // With a reward of 200, the two labels read +200 and +600.
    labelAt(object(), "RewardMore/RewardCount").text = fmt::format("+{}", kShownVideoMultiple * missionReward());
    // On the showing at the scene's start the labels are filled, but the other panels are left
    // alone, since no mission has been won yet.
    if (!registered_) return;
    close(*this, PanelType::GAMEOVER_PANEL);
    if (const Ref<RankUpPanel> rankUp = rankUpOf(*this)) rankUp->holdForMission();
}

void MessionPanel::OnNextBtnDown() {
    Vexlo_ADS_GOOGLE::Instance().ADSInterstitialShow("无");
    payAndGoOn(1);
}

void MessionPanel::OnGetMoreBtnDown() {
    const auto paySoon = [this] { callLater(kPayAfterVideoDelay, [this] { GetMoreCoin(); }); };
    Vexlo_ADS_GOOGLE::Instance().ADSVideoShow(1, {*this, paySoon}, "Gift获得双倍金币");
}

void MessionPanel::payAndGoOn(int multiple) {
    // Sets the mark and tests its old value in one step, so a second press, or a video that ends
    // after the plain reward was taken, neither pays nor raises the level again.
    if (std::exchange(paid_, true)) return;
    // The reward is looked up by the current level, so it has to be paid before the level goes up;
    // afterwards the next mission's reward would be read.
    GameManager::Instance().GetCoin(multiple * missionReward());
    ++GameManager::Instance().lv;
    object().hide();
    const Ref<RankUpPanel> rankUp = rankUpOf(*this);
    // When an offer is shown, loading the scene is left to that offer; loading it here as well
    // would take the offer off the screen. Without a panel or a held offer the scene loads now.
    if (!rankUp || !rankUp->showHeld(playNextMission)) playNextMission();
}

void MessionPanel::OnHomeBtnDown() {
    goHome();
}

}  // namespace BaseMonoManager::Panel
