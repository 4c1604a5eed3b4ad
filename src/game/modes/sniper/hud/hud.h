#pragma once

#include "engine/tween/handle.h"
#include "game/ui/base_panel.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace GunsModeSpace {

class PlayerCtrl;

/// The sniper's HUD: the rifle's buttons, the zoom, the counters, and the ticker that announces what happens.
class MainUI : public BasePanel {
public:
    Ref<Slider> lenSlider;  ///< The zoom.
    Ref<Label> lenSize;     ///< Its caption.
    Ref<Label> coinCount;
    Ref<Label> scoreCount;
    Ref<SceneObject> nextUITips;  ///< The ticker.

    void InitPanelType() override;

    void OnFitBtnClick();
    void OnReloadMagazine();
    void OnBreathBtnDown();
    // Each arms its ammunition in place of any other, or disarms it.
    void OnBaoLieDan();
    void OnDuoChongBaoTouDan();
    void OnYinYouQiDan();
    void OnAllFreezing();
    /// Turns the rifle to the figure that a marker follows.
    void JumpEnemyPos(Ref<SceneObject> marker);

    /// Shows a message in the ticker, in place of the last.
    void BroadCastMsg(const std::string& text, const std::string& secondText, bool withCoin);
    void PendarKill() { BroadCastMsg("Head", " Shoot", false); }
    /// Brings the count of cartridges up to date.
    void showMagazine() const;
    /// For a full magazine: the fire button is back, and nothing blinks.
    void endAmmunitionWarnings();

    static void describe(Description<MainUI>& d);

private:
    enum ButtonEntry { kFire = 0, kReload = 1, kBreath = 7 };

    void onFrame() override;
    void onPhysicsStep() override;
    void zoom(float sliderValue);
    Routine reload();
    void toggleAmmunition(bool PlayerCtrl::*armed);

    // The ticker's moves.
    Tween next;   ///< The rise.
    Tween next2;  ///< The hold.
    Tween next3;  ///< The flight.
    Tween next4;  ///< The fade.
};

/// The scene's HUD.
MainUI& hud();

}  // namespace GunsModeSpace
