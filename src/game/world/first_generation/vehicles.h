#pragma once

#include "game/world/first_generation/enemy.h"

namespace engine {
class Agent;
}

/// What the first-generation armoured car and helicopter share: a machine gun, and an explosion for an end.
class GunVehicle : public ChasingEnemy {
public:
    Ref<projectileActor> fitCtrl;  ///< Only aimed and shown.
    Ref<SceneObject> explotion;    ///< A template.

    // Never read in play.
    Vec2 weaponHorLm{0};
    Vec2 weaponVerLm{0};

    static void describe(Description<GunVehicle>& d);

protected:
    void onFirstRun() override;
    void showGun() const;
    void hideGun() const;
    void fire();

    bool isWait = false;  ///< It is closing in.

private:
    void fall() override;
};

/// The first-generation armoured car: it drives in toward a spot beside the hero, stops, and fires in bursts.
class ArmoredCarEnemyCtrl : public GunVehicle {
public:
    Ref<Agent> nav_Mesh;
    Vec3 posGo{0};  ///< Its spot, drawn at the first run: x ahead of the hero and z to their right.

    // Never read in play.
    Ref<SceneObject> weaponHor;
    Ref<SceneObject> weaponVer;

    void BeAttack(int damage) override;

    static void describe(Description<ArmoredCarEnemyCtrl>& d);

private:
    void onFirstRun() override;
    void tick() override;
    void steer(float range);
    void drive() const;
    void stop() const;
    void burstTick();

    int fitTime = 0;  ///< Ticks into the cycle of quiet and burst.
};

/// The first-generation helicopter: it keeps its height, flies in once the hero is far away, and fires all the while.
class ArmoredHelicopterEnemyCtrl : public GunVehicle {
public:
    // Never read in play.
    int randomHeight = 0;

    static void describe(Description<ArmoredHelicopterEnemyCtrl>& d);

private:
    void onFirstRun() override;
    void tick() override;
};
