#pragma once

#include "game/core/event_center.h"
#include "game/ui/base_panel.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
namespace BaseMonoManager {
class PlayerSkillCtrlBase;
}

/// The base of an arena's HUD: coins, health and lives, the flame thrower's switch, rockets and the settings button.
class ArenaHud : public BasePanel {
public:
    Ref<Label> coin;
    Ref<Image> hp;
    Ref<Button> rocketBtn;
    Ref<Button> fireBtn;  ///< Its children 1 and 2 hold its pictures for on and off.
    Ref<BaseMonoManager::PlayerSkillCtrlBase> playerSkillCtrlBase;
    bool isFire = false;  ///< The flame thrower is switched on.

    void OnRocketBtnDown();
    void OnFireCtrl();
    void OnSetBtnDown();
    /// The flame thrower is off, and its switch locked, during a break.
    void EndFire(bool isStart);

    static void describe(Description<ArenaHud>& d);

protected:
    virtual void launchRockets() = 0;

    void onFirstRun() override;
    void onFrame() override;
    /// A cool-down: empties the button's child "Ice" in a hundred steps, and then makes the button usable.
    Routine Ice(Ref<Button> button, float stepSeconds);

private:
    Subscriptions subscriptions_;
};
