/*
 * Grants a pickup's effect when the player enters its trigger, and puts the pickup away only if
 * the grant succeeds. Most kinds are hidden for good by this code, but a healing one stays active
 * and swaps its look for a count-down child. GetBloodGift runs there each time it is enabled, and
 * at zero makes its parent ready again.
 */
#include "game/modes/arena/survival/pickups.h"

#include <fmt/core.h>

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/modes/arena/arena_player.h"
#include "game/modes/arena/survival/tuning_panel.h"
#include "game/modes/arena/tips.h"
#include "game/ui/widgets.h"

void PropRotate::describe(Description<PropRotate>& d) {
    SETTINGS(d, propType, movingType, needShow, paragramer_01);
    OPERATIONS(d, GetEnable);
}

void PropRotate::onFirstRun() {
    startIdleMotion(object().child(0), movingType);
}

void PropRotate::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag("Player") || !grant()) return;
    // The healing kind must not hide its whole object, since the count-down runs on a child of it.
    if (propType == PropType::BLOOD_Bag) return GetEnable(false);
    object().hide();
}

bool PropRotate::grant() {
    const Ref<SurvivalSpace::TaskPanel> panel = SurvivalSpace::TaskPanel::Instance();
    // Tested up front so that the cases below can use the panel unchecked. ROCKET and LIFE do not
    // touch it.
    if (!panel && propType != PropType::ROCKET && propType != PropType::LIFE) return false;
    switch (propType) {
        case PropType::ROCKET:
            unlockRockets();
            break;
        case PropType::BLOOD_Bag:
            announceTip("Recover HP");
            panel->OnRecoverPlayerHpClick();
            break;
        case PropType::ROCKET_LEVELUP:
            announceTip("Missile clip plus one");
            panel->AddFeiDanNum();
            break;
        case PropType::NEW_SKIN:
            panel->ChangeSkin(paragramer_01);
            break;
        case PropType::LIFE:
            // An extra life is one death taken off the count.
            --ArenaPlayer::current().dieNumbs;
            announceTip("Life plus one");
            break;
    }
    return true;
}

void PropRotate::unlockRockets() {
    SceneObject& button = *findNamed("RocketBtn");
    button.get<Button>().usable = true;
    button.child("Lock").hide();
    needShow->show();
}

void PropRotate::GetEnable(bool isGet) {
    // With the collider off, the pickup cannot be taken again during the count-down.
    object().get<BoxCollider>().setEnabled(isGet);
    object().child(0).setShown(isGet);
    object().child(1).setShown(isGet);
    object().child(2).setShown(!isGet);
}

void GetBloodGift::describe(Description<GetBloodGift>& d) {
    SETTINGS(d, timeCount);
    STATE(d, _timeCount);
}

Routine GetBloodGift::countDown() {
    while (_timeCount > 0) {
        // Lowered before it is shown, so after the first time a count-down from 30 opens with 0:29
        // and ends with a second at 0:00.
        --_timeCount;
        showCount();
        co_await wait(1);
    }
    // Refilled before GetEnable hides this object, because onFirstRun will not do it for the next
    // round.
    _timeCount = timeCount;
    showCount();
    object().parent()->get<PropRotate>().GetEnable(true);
}

void GetBloodGift::showCount() {
    // Minutes and two-digit seconds: 65 gives 1:05.
    object().findBelow<Label>()->text = fmt::format("{}:{:02}", _timeCount / 60, _timeCount % 60);
}
