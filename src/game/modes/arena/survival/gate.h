#pragma once

#include "game/prelude.h"

/// A wooden gate, which the zombies in its trigger wear down until it falls for good.
class WoddleDoorCtrl : public Component {
public:
    int HpDefcult = 100;  ///< Its health. Each zombie takes two a second.
    int addEnemy = 0;     ///< The zombies in its trigger. One that dies there leaves it.

    static void describe(Description<WoddleDoorCtrl>& d);

private:
    void onFirstRun() override { start(wearDown()); }
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    Routine wearDown();
};
