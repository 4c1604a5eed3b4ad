/*
 * Shows the charges of the black hole and the sentry gun on two buttons and spends them on a
 * press. The counts live in the level controller, where pickups raise them too, so they are
 * reached through accessors and not kept here. A press takes one charge, blocks the button and, if
 * charges are left, starts a cooldown that frees it.
 */
#include "game/modes/arena/virud/hud.h"

#include "game/combat/skills/hero_skills.h"
#include "game/modes/arena/virud/level_controller.h"
#include "game/modes/arena/virud/player.h"
#include "game/ui/widgets.h"

namespace ZiroruVirudSpace {
namespace {

constexpr float kBlackHoleStepSeconds = 0.05f;
constexpr float kSentryStepSeconds = 0.06f;

// Returns a reference, so that a decrement through it changes the controller's own count.
int& blackHoles() {
    return ZiroruVirudLvCtrl::Instance().heiDongHave;
}

int& sentries() {
    return ZiroruVirudLvCtrl::Instance().shaoPaoHave;
}

}  // namespace

void showCharges(SceneObject& button, int charges) {
    labelAt(button, "Text").text = std::to_string(charges);
    button.get<Button>().usable = charges > 0;
}

void MainPanel::describe(Description<MainPanel>& d) {
    d.extends<ArenaHud>();
    SETTINGS(d, blackHoleBtn, towerBtn);
    OPERATIONS(d, OnBlackHoleBtnDown, OnTowerBtnDown);
}

void MainPanel::onFirstRun() {
    ArenaHud::onFirstRun();
    blackHoleBtn->onClick.listen(*this, [this] { OnBlackHoleBtnDown(); });
    towerBtn->onClick.listen(*this, [this] { OnTowerBtnDown(); });
    showCharges(blackHoleBtn->object(), blackHoles());
    showCharges(towerBtn->object(), sentries());
}

void MainPanel::launchRockets() {
    playerSkillCtrlBase->RocketStart3();
}

void MainPanel::OnBlackHoleBtnDown() {
    if (spendCharge(blackHoles, *blackHoleBtn, kBlackHoleStepSeconds)) playerSkillCtrlBase->InitDarkHole2();
}

void MainPanel::OnTowerBtnDown() {
    if (spendCharge(sentries, *towerBtn, kSentryStepSeconds)) ZiroruVirudPlayerCtrl::current().TowerHelp();
}

bool MainPanel::spendCharge(Charges charges, Button& button, float stepSeconds) {
    if (charges() <= 0) return false;
    showCharges(button.object(), --charges());
    // This must follow `showCharges`, which has just made the button usable if charges are left:
    // of 3 charges 2 remain, yet the button has to wait.
    button.usable = false;
    // After the last charge no cooldown runs, and the button stays blocked until a pickup calls
    // `showCharges`.
    if (charges() > 0) start(coolDown(charges, button, stepSeconds));
    return true;
}

Routine MainPanel::coolDown(Charges charges, Ref<Button> button, float stepSeconds) {
    co_await Ice(button, stepSeconds);
    // A pickup frees the button early, so the last charge may have been spent meanwhile.
    button->usable = charges() > 0;
}

}  // namespace ZiroruVirudSpace
