/*
 * Leads the player out of a level, whether won or lost. After a win, one panel shows the result
 * and later turns into the banner of the next level; isLevelEnd tells which of the two is up.
 * After a loss, the other panel revives the protected character for a video and opens the shop, or
 * loads the menu scene. Closing the shop calls BackPanel in both cases.
 */
#include "game/modes/sniper/hud/end_panels.h"

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/content/scenes.h"
#include "game/modes/sniper/level_controller.h"
#include "game/modes/sniper/protected_character.h"
#include "game/services/ads_front.h"

namespace GunsModeSpace {
namespace {

constexpr int kBonusCoins = 300;
constexpr float kBannerTime = 2;

}  // namespace

void JieSuanPanel::describe(Description<JieSuanPanel>& d) {
    STATE(d, isLevelEnd);
    OPERATIONS(d, JieSuanShow, BackPanel, ShowChaPing, JieSuanShowFalse, Hide);
}

/// The result, or else the banner, which is what the animator plays.
void JieSuanPanel::showResult(bool result) {
    isLevelEnd = result;
    object().get<Animator>().setEnabled(!result);
    object().child("JieSuna").setShown(result);
    object().child("NextLevelShow").setShown(!result);
}

void JieSuanPanel::JieSuanShow() {
    showResult(true);
    object().child("JieSuna").get<CanvasGroup>().opacity = 1;
    object().get<CanvasGroup>().opacity = 1;
    object().show();
}

void JieSuanPanel::BackPanel() {
    // The shop also closes after a revival, when no level has ended; the current level then simply
    // goes on. The flag is cleared here, so a second call cannot start another level.
    if (isLevelEnd) {
        showResult(false);
        GunLvCtrl::Instance().InitLevel();
        GunLvCtrl::Instance().GameStart = true;
    }
    // A level may be won meanwhile, and hiding its result would leave no way on.
    callLater(kBannerTime, [this] { JieSuanShowFalse(0); });
}

void JieSuanPanel::ShowChaPing() {
    Vexlo_ADS_GOOGLE::Instance().ADSInterstitialShow("无");
    // The coins are paid at once, without waiting for the interstitial.
    GunLvCtrl::Instance().coin += kBonusCoins;
}

void JieSuanPanel::JieSuanShowFalse(int eventNumber) {
    // A 0 is ignored while a result is up, so neither a late timer nor the animation can take it
    // away.
    if (eventNumber == 0 && !isLevelEnd) Hide();
    if (eventNumber == 1) object().show();
}

void JieSuanPanel::Hide() {
    object().hide();
}

void DefcultPanel::describe(Description<DefcultPanel>& d) {
    d.extends<BasePanel>();
    OPERATIONS(d, ReveiveBtn, NextBtn);
}

void DefcultPanel::ReveiveBtn() {
    // The revival hangs on the video's callback, so this panel stays open until then.
    Vexlo_ADS_GOOGLE::Instance().ADSVideoShow(0, {*this, [this] { revive(); }}, "枪战玩法,复活NPC");
}

void DefcultPanel::revive() {
    GunLvCtrl::Instance().jane->get<JaneCtr>().healFully();
    object().hide();
    object().parent()->child("ShopPanel").show();
}

void DefcultPanel::NextBtn() {
    scenes().load("ManueScene");
}

}  // namespace GunsModeSpace
