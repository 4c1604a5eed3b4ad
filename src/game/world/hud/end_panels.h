#pragma once

#include "game/core/event_center.h"
#include "game/ui/base_panel.h"

namespace BaseMonoManager::Panel {

/// Stops time when the hero's health is gone, and offers a revival for a video, or the way home.
class GameOverPanel : public BasePanel {
public:
    void Init();
    void OnHomeBtnClick();
    void OnRevivalBtnClick();
    void Revival();

    static void describe(Description<GameOverPanel>& d);

private:
    void onFirstRun() override;
    void onEnable() override { setTimeScale(0); }
    void onDisable() override { setTimeScale(1); }

    Subscriptions subscriptions_;
};

/// Ends a mission: pays its reward, or several times that for a video, and starts the game scene again. Once it is open
/// the mission is won: the game-over panel closes and stays closed until the scene changes, and a level-up offer waits
/// until the reward has been collected. The game scene starts again once that offer has been taken too.
class MessionPanel : public BasePanel {
public:
    int getCoinTurns = 3;  ///< Multiplies the reward after a video.

    void OnNextBtnDown();
    void OnGetMoreBtnDown();
    void GetMoreCoin() { payAndGoOn(getCoinTurns); }
    void OnHomeBtnDown();
    /// Its reward has been paid; the mission may go on asking for it to be shown until the scene has changed.
    bool isCollected() const { return paid_; }

    static void describe(Description<MessionPanel>& d);

private:
    void onFirstRun() override;
    void onEnable() override;
    void payAndGoOn(int multiple);

    bool registered_ = false;  ///< It is shown at the scene's start only to register.
    bool paid_ = false;
};

/// True from the opening of the mission-complete panel of that panel's scene until the scene changes.
bool isMissionWon(const BasePanel& panel);

}  // namespace BaseMonoManager::Panel
