/*
 * Runs the main menu, which stays in view after it registers and refreshes its coin count each
 * frame. A mode button stores the game type in the shared vars, then opens the next panel: the
 * level list for missions, the default of chooseMode for the other modes. These buttons, the
 * settings and the achievements go through open, which requests an interstitial first; the sign-in
 * does not.
 */
#include "game/ui/menu/main_menu.h"

#include "engine/canvas/label.h"
#include "game/core/game_manager.h"

namespace BaseMonoManager::Panel {

// An index into achievementInfos, so it must change if that list is reordered.
constexpr int kLockedSkinsAchievement = 2;

void ManuePanel::describe(Description<ManuePanel>& d) {
    d.extends<BasePanel>();
    SETTINGS(d, coin);
    OPERATIONS(d, OnGtaGameClick, OnMissionGameClick, OnSiegeGameClick, OnSurvivalGameClick, OnNewGameClick,
               OnGUNGameClick, OnAchiveClick, OnSettingClick, OnSignClick);
}

void ManuePanel::onFirstRun() {
    InitPanelType();
    // Must follow the registering, which hides the panel.
    object().show();
}

void ManuePanel::onFrame() {
    coin->text = std::to_string(GameManager::Instance().GetCoin());
    if (std::ranges::count_if(vars().playerConfig.skinInfos, &ManagerVars::SkinInfo::isLock) >= 2) {
        vars().achievementInfos[kLockedSkinsAchievement].isFinish = true;
    }
}

void ManuePanel::open(PanelType panel) {
    requestInterstitial();
    // The true keeps the menu itself shown as well.
    GetPanel(panel, true);
}

void ManuePanel::chooseMode(GameType mode, PanelType next) {
    // ChooseRolePanel reads this when play is clicked, to work out which skin to offer.
    vars().gameType = mode;
    open(next);
}

void ManuePanel::OnGtaGameClick() {
    logDebug("点击Gta");
    chooseMode(GameType::GTA_GAME);
}

void ManuePanel::OnMissionGameClick() {
    chooseMode(GameType::MISSION_GAME, PanelType::CHOOSELEVEL_PANEL);
    logDebug("点击MissionGame");
}

void ManuePanel::OnSiegeGameClick() {
    chooseMode(GameType::SIEGE_GAME);
    logDebug("点击SiegeGame");
}

void ManuePanel::OnSurvivalGameClick() {
    chooseMode(GameType::Survival_GAME);
    logDebug("点击SurvivalGame");
}

void ManuePanel::OnNewGameClick() {
    chooseMode(GameType::Survival_GAME);
}

void ManuePanel::OnGUNGameClick() {
    chooseMode(GameType::GUN_GAME);
}

void ManuePanel::OnAchiveClick() {
    open(PanelType::ACHIEVEMENT_PANEL);
    logDebug("点击Achive");
}

void ManuePanel::OnSettingClick() {
    open(PanelType::SET_PANEL);
    logDebug("点击设置按钮");
}

void ManuePanel::OnSignClick() {
    logDebug("点击Sign");
    showModel(kGiftSkin);
    object().child("PlayerShow_RawImg").hide();
    GetPanel(PanelType::SIGN_PANEL, true);
}

}  // namespace BaseMonoManager::Panel
