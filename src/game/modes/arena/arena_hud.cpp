/*
 * Shows the player's state by polling it each frame, and passes button presses the other way. The
 * fire switch is copied into two flags of ArenaPlayer, whose firing routine reads them on its next
 * cycle. Launching rockets is left to the derived class, while the cool-down is run here.
 */
#include "game/modes/arena/arena_hud.h"

#include "game/combat/skills/hero_skills.h"
#include "game/core/game_manager.h"
#include "game/modes/arena/arena_player.h"
#include "game/services/ads_front.h"
#include "game/ui/widgets.h"

namespace {

constexpr float kHealthBarStep = 0.01f;  ///< Per frame.
constexpr int kCoolDownSteps = 100;
constexpr float kRocketStepSeconds = 0.01f;

}  // namespace

void ArenaHud::describe(Description<ArenaHud>& d) {
    d.extends<BasePanel>();
    SETTINGS(d, coin, hp, rocketBtn, fireBtn, playerSkillCtrlBase);
    STATE(d, isFire);
    OPERATIONS(d, OnRocketBtnDown, OnFireCtrl, OnSetBtnDown, EndFire);
}

void ArenaHud::onFirstRun() {
    InitPanelType();
    object().show();
    rocketBtn->onClick.listen(*this, [this] { OnRocketBtnDown(); });
    fireBtn->onClick.listen(*this, [this] { OnFireCtrl(); });
    subscriptions_.add(EventCentType::TowerLevelUpBord, *this, &ArenaHud::EndFire);
}

void ArenaHud::onFrame() {
    const ArenaPlayer& player = ArenaPlayer::current();
    coin->text = std::to_string(GameManager::Instance().GetCoin());
    // Without the casts 30 of 100 would divide to 0 instead of 0.3.
    const float health = static_cast<float>(player.hp) / static_cast<float>(player.defcultHP);
    // A drop from full to empty takes about a hundred frames to show.
    hp->fill = stepToward(hp->fill, health, kHealthBarStep);
    const int lives = std::max(ArenaPlayer::kLives - player.dieNumbs, 0);
    labelAt(object(), "RoleBord/Hp/LifeNums").text = "X" + std::to_string(lives);
}

void ArenaHud::OnRocketBtnDown() {
    // Locked until Ice has finished, so a second press cannot start an overlapping cool-down.
    rocketBtn->usable = false;
    launchRockets();
    start(Ice(rocketBtn, kRocketStepSeconds));
}

Routine ArenaHud::Ice(Ref<Button> button, float stepSeconds) {
    const Ref<Image> mask = imageAt(button->object(), "Ice");
    // The mask runs from 0.99 down to 0, with a hundred waits of 0.01 seconds, nominally one
    // second.
    for (int left = kCoolDownSteps - 1; left >= 0; --left) {
        mask->fill = static_cast<float>(left) / kCoolDownSteps;
        co_await wait(stepSeconds);
    }
    button->usable = true;
}

void ArenaHud::OnFireCtrl() {
    isFire = !isFire;
    SceneObject& button = fireBtn->object();
    button.get<Image>().sprite = button.child(isFire ? 1 : 2).get<Image>().sprite;
    ArenaPlayer& player = ArenaPlayer::current();
    player.fireCtrlAnim = isFire;
    player.isFire2 = isFire;
}

void ArenaHud::EndFire(bool isStart) {
    // OnFireCtrl toggles, so it may be called only while the fire is on. The end of a break
    // unlocks the switch but leaves the fire off.
    if (isStart && isFire) OnFireCtrl();
    fireBtn->usable = !isStart;
}

void ArenaHud::OnSetBtnDown() {
    Vexlo_ADS_GOOGLE::Instance().ADSInterstitialShow("无");
    GetPanel(PanelType::SET_PANEL, true);
}
