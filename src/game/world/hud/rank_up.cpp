/*
 * Offers a reward at a level-up and pays it at most once for each showing. The level-up event
 * opens the panel, or only marks the offer as held while a won mission awaits its end; the mission
 * panel later asks for the held offer and passes along what is to run afterwards. Opening the
 * panel picks the skills on offer, and each reward button goes through claim, which closes the
 * panel, pays and then runs that continuation.
 */
#include "game/world/hud/rank_up.h"

#include "game/core/game_manager.h"
#include "game/services/ads_front.h"
#include "game/ui/widgets.h"
#include "game/world/hud/city_hud.h"
#include "game/world/hud/end_panels.h"

namespace BaseMonoManager::Panel {
namespace {

using SkillInfo = ManagerVars::SkillInfo;

/// The first among equals.
int weakestOf(const List<SkillInfo>& skills) {
    // Levels 3, 1, 1 give index 1. The list must not be empty, since the callers use the result as
    // an index into it.
    return static_cast<int>(std::ranges::min_element(skills, {}, &SkillInfo::lv) - skills.begin());
}

int levelsFor(bool isVideo) {
    return isVideo ? 2 : 1;
}

}  // namespace

void RankUpPanel::describe(Description<RankUpPanel>& d) {
    d.extends<BasePanel>();
    SETTINGS(d, giftCoinConfig, giftCoinTurnsConfig);
    STATE(d, lvSkillIndex, lvDefcultIndex);
    OPERATIONS(d, Init, OnGetCoinBtnDown, OnDefcultSkillLvUPBtnDown, OnSkillLvUPBtnDown, OnNewSkillUnClockBtnDown,
               ExcitLvUpPanel);
}

void RankUpPanel::onFirstRun() {
    InitPanelType();
    subscriptions_.add(EventCentType::LevelUP, *this, &RankUpPanel::Init);
}

void RankUpPanel::Init() {
    if (isMissionWon(*this)) {
        // This is a flag and not a count, so several level-ups during a won mission lead to one
        // offer.
        held_ = true;
        return;
    }
    object().show();
}

void RankUpPanel::holdForMission() {
    if (!object().shown()) return;
    object().hide();
    held_ = true;
}

bool RankUpPanel::showHeld(std::function<void()> then) {
    // Clears the flag while testing it, so a held offer is shown once. On false, `then` is dropped
    // and the caller has to go on by itself.
    if (!std::exchange(held_, false)) return false;
    afterHeld_ = std::move(then);
    object().show();
    return true;
}

void RankUpPanel::ExcitLvUpPanel() {
    object().hide();
}

void RankUpPanel::onEnable() {
    lvDefcultIndex = weakestOf(vars().playerConfig.skillBase);

    const List<SkillInfo>& gifts = vars().playerConfig.skillInfos;
    // A locked gift skill goes first: with only the third and fourth locked, index 2 is offered.
    // An upgrade is offered only when none is locked.
    if (const auto locked = std::ranges::find_if(gifts, &SkillInfo::isLock); locked != gifts.end()) {
        lvSkillIndex = static_cast<int>(locked - gifts.begin());
        imageAt(object(), "GetNewSkill/Icon").sprite = locked->skillSprite;
        return;
    }
    lvSkillIndex = weakestOf(gifts);
    imageAt(object(), "GetSkillLevelUp/Icon").sprite = gifts[lvSkillIndex].skillSprite;
    object().child("GetNewSkill").hide();
    object().child("GetSkillLevelUp").show();
}

void RankUpPanel::claim(bool isVideo, const std::string& label, std::function<void()> pay) {
    // The count taken at the press identifies this showing. If it was 4 and the panel has since
    // been closed and opened again, it is now 5, and a video that ends late pays nothing into the
    // newer offer.
    const auto payOnce = [this, pay, showing = object().deactivations()] {
        if (!object().shown() || object().deactivations() != showing) return;
        // Closing comes before paying, so a second call finds the panel hidden and returns.
        ExcitLvUpPanel();
        pay();
        // The continuation is emptied before it runs, so it cannot run again after a later offer.
        if (const auto then = std::exchange(afterHeld_, {})) then();
    };
    if (!isVideo) return payOnce();
    Vexlo_ADS_GOOGLE::Instance().ADSVideoShow(1, {*this, payOnce}, label);
}

void RankUpPanel::OnGetCoinBtnDown(bool isVideo) {
    // With the default settings this is 500 coins, or 500 * 2 = 1000 after a video.
    const int coins = giftCoinConfig * (isVideo ? giftCoinTurnsConfig : 1);
    claim(isVideo, "看视频获得多倍金币", [coins] { GameManager::Instance().GetCoin(coins); });
}

void RankUpPanel::OnDefcultSkillLvUPBtnDown(bool isVideo) {
    claim(isVideo, "看视频升两级技能",
          [this, isVideo] { vars().playerConfig.skillBase[lvDefcultIndex].lv += levelsFor(isVideo); });
}

void RankUpPanel::OnSkillLvUPBtnDown(bool isVideo) {
    claim(isVideo, "看视频升两级特殊技能",
          [this, isVideo] { vars().playerConfig.skillInfos[lvSkillIndex].lv += levelsFor(isVideo); });
}

void RankUpPanel::OnNewSkillUnClockBtnDown() {
    claim(true, fmt::format("看视频解锁新技能[{}]", lvSkillIndex), [this] {
        GameManager::Instance().NewSkillUnClock(lvSkillIndex);
        // The HUD redraws its locks only when asked, and it reads them from the config, so this
        // has to follow the unlocking; without it the new skill's button would stay unusable.
        GetPanel(PanelType::MAIN_PANEL)->get<MainPanel>().InintJiNenngBtn();
        GameManager::Instance().GetCoin(giftCoinConfig * giftCoinTurnsConfig);
    });
}

}  // namespace BaseMonoManager::Panel
