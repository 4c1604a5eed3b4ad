#pragma once

#include "game/core/event_center.h"
#include "game/ui/base_panel.h"

namespace BaseMonoManager::Panel {

/// Offers one reward at each level-up, while the game goes on: coins, a level of a skill or, for a video, twice as much
/// or a new skill. It closes when the reward is paid, so a video that is not watched costs nothing. While a won mission
/// waits to be collected the offer is held back, and it comes once the mission's reward has been taken.
class RankUpPanel : public BasePanel {
public:
    int giftCoinConfig = 500;
    int giftCoinTurnsConfig = 2;  ///< Multiplies the coins after a video.

    void Init();
    void OnGetCoinBtnDown(bool isVideo);
    void OnDefcultSkillLvUPBtnDown(bool isVideo);
    void OnSkillLvUPBtnDown(bool isVideo);
    void OnNewSkillUnClockBtnDown();
    void ExcitLvUpPanel();

    /// Puts an open offer away until the mission that has just been won is collected.
    void holdForMission();
    /// Shows the offer that was held back, if there is one, and runs `then` once its reward has been paid.
    bool showHeld(std::function<void()> then);

    static void describe(Description<RankUpPanel>& d);

private:
    void onFirstRun() override;
    /// Works out which skills to offer.
    void onEnable() override;
    /// Closes the panel and pays, at once or after a video with that label; but only once for this showing.
    void claim(bool isVideo, const std::string& label, std::function<void()> pay);

    int lvSkillIndex = 0;    ///< The gift skill on offer.
    int lvDefcultIndex = 0;  ///< The base skill on offer.
    bool held_ = false;      ///< A level-up came while a won mission was on the screen.
    std::function<void()> afterHeld_;
    Subscriptions subscriptions_;
};

}  // namespace BaseMonoManager::Panel
