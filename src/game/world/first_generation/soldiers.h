#pragma once

#include "game/world/first_generation/enemy.h"
#include "game/world/first_generation/infantry.h"

/// What the two kinds of first-generation soldier share: they make for the hero at once, and fire when their clip
/// calls Attack.
class FootEnemy : public ChasingEnemy, public Infantry {
public:
    void Attack(int);

    static void describe(Description<FootEnemy>& d);

protected:
    void onFirstRun() override;

private:
    virtual void fire() = 0;
};

/// The first-generation rifleman, who runs in to a distance of his own and fires from there.
class NormalEnemyCtrl : public FootEnemy {
public:
    Ref<projectileActor> fitCtrl;  ///< Only aimed and shown.
    int randomFitDis = 0;          ///< His own offset from the firing distance, drawn at the first run.

    void BeAttack(int damage) override;
    void AttackEnd() {}

    static void describe(Description<NormalEnemyCtrl>& d);

private:
    void onFirstRun() override;
    void tick() override;
    void fire() override;
    void fall() override;

    void standAndFire() const;
    void watchFlyingHero(float range);
    void runIn() const;
};

/// The first-generation rocket soldier. He dies standing, and stays.
class RPGEnemyCtrl : public FootEnemy {
public:
    Ref<SceneObject> rPGBullect;       ///< The rocket's template, which brings its own flight and damage.
    Ref<SceneObject> rPGBullectTrans;  ///< The launch point.

    static void describe(Description<RPGEnemyCtrl>& d);

private:
    void tick() override;
    void fire() override;
    void fall() override;
    void showHealth() const override;
};
