#pragma once

#include "game/prelude.h"

class GroupSpawner;

/// Makes a car a target: it smokes as it is hit, is flung away at the end, and is cleared away once nobody looks.
/// Its child "Export" holds the four stages' effects.
class CarCtrl : public Component {
public:
    int defcultHP = 0;  ///< Full health.
    int HP = 0;
    bool isShakeBeattack = false;      ///< It shakes when it is hit.
    int cirmeValue = 3;                ///< Wanted value for wrecking it.
    int expValue = 1;                  ///< Experience for wrecking it.
    Ref<GroupSpawner> bornEnemyGroup;  ///< The mission batch that placed it, which keeps it for as long as it is whole.
    float hideTime = 5;                ///< Seconds unseen or wrecked after which it is removed.

    void BeAttack(int idamage);
    void Init();

    static void describe(Description<CarCtrl>& d);

private:
    void onEnable() override { HP = defcultHP; }
    void onFirstRun() override;
    void onFrame() override;
    void onDisable() override;
    void onSeen() override;
    void onUnseen() override { isBeLook = false; }

    void showDamage() const;
    void wreck();
    void fling() const;

    bool isBeLook = false;
    float desTime = 0;  ///< Seconds counted toward its removal.
};
