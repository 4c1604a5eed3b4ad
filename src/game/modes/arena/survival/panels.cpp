/*
 * Runs the survival HUD's rocket launch and two panels that stop time. RockGetPanel pauses only at
 * the end of a delayed grow tween, so closing it has to call off what is still pending, while
 * PlayEndPanl ties the pause to being enabled.
 */
#include "game/modes/arena/survival/panels.h"

#include "engine/tween/tween.h"
#include "game/combat/skills/hero_skills.h"
#include "game/core/scene_loader.h"

namespace SurvivalSpace {

constexpr float kPopUpDelay = 0.5f;
constexpr float kPopUpGrowSeconds = 0.3f;

void MainPanel::describe(Description<MainPanel>& d) {
    d.extends<ArenaHud>();
}

void MainPanel::launchRockets() {
    playerSkillCtrlBase->RocketStart2();
}

void RockGetPanel::describe(Description<RockGetPanel>& d) {
    d.extends<BasePanel>();
    STATE(d, scale);
    OPERATIONS(d, OnGetBtnDown, PauseGame);
}

void RockGetPanel::onEnable() {
    callLater(kPopUpDelay, [this] { PauseGame(); });
}

void RockGetPanel::onFirstRun() {
    InitPanelType();
    // Read before any growing, because PauseGame uses it as the size to grow to.
    scale = object().localScale();
    cancelDelayedCalls();  // It was only active in order to register.
}

void RockGetPanel::PauseGame() {
    object().show();
    growing_ = tween::scale(object(), Vec3(scale, 0), kPopUpGrowSeconds).then(*this, [] { setTimeScale(0); });
}

void RockGetPanel::OnGetBtnDown() {
    // Both must stop before time is restored. If the panel is closed within its first 0.8 seconds,
    // a leftover call or tween would set the time scale back to 0 with the panel gone.
    cancelDelayedCalls();
    growing_.stop();
    object().hide();
    setTimeScale(1);
}

void PlayEndPanl::describe(Description<PlayEndPanl>& d) {
    d.extends<BasePanel>();
    OPERATIONS(d, OnHomeBtnDown, OnPlayBtnDown);
}

void PlayEndPanl::OnHomeBtnDown() {
    KorvaneLoadScene::Instance().LoadSync("ManueScene");
}

}  // namespace SurvivalSpace
