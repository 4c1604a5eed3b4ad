/*
 * Counts the enemies inside the gate's trigger and takes that count from its health every half
 * second, then hides the gate once the health is used up.
 */
#include "game/modes/arena/survival/gate.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

constexpr float kWearPeriod = 0.5f;

void WoddleDoorCtrl::describe(Description<WoddleDoorCtrl>& d) {
    SETTINGS(d, HpDefcult);
    STATE(d, addEnemy);
}

void WoddleDoorCtrl::onTriggerEnter(Collider& other) {
    if (other.object().hasTag("Enemy")) ++addEnemy;
}

void WoddleDoorCtrl::onTriggerExit(Collider& other) {
    if (other.object().hasTag("Enemy")) --addEnemy;
}

Routine WoddleDoorCtrl::wearDown() {
    while (HpDefcult > 0) {
        // Three zombies need 34 passes to use up 100, about 17 seconds.
        HpDefcult -= addEnemy;
        co_await wait(kWearPeriod);
    }
    object().hide();
}
