#pragma once

#include "game/world/first_generation/infantry.h"

class projectileActor;

/// The prototype soldier: he waits until the hero comes near or hits him, fires real bullets from then on, and has
/// his health back ten seconds after losing it.
class EnemyCtrl : public Component, public Infantry {
public:
    int HP = 0;
    Ref<SceneObject> bloodTrans;  ///< His health bar, which is full at 100.
    Ref<projectileActor> fitCtrl;
    bool isFindPlayer = false;  ///< He has noticed the hero.

    void BeAttack(int damage);

    static void describe(Description<EnemyCtrl>& d);

private:
    void onFirstRun() override;
    Routine watch();
    void noticeHero();
    Routine chase();
    void Born();
    void setHealth(int health);

    bool isFire = false;  ///< The chase has begun.
};
