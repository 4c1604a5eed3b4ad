#pragma once

#include "game/world/units/army_spawner.h"

/// The first-generation armed response, whose units arrive on whatever ground it finds behind the camera.
class BornEnemySystem : public ArmySpawner {
public:
    // Never read in play.
    Ref<SceneObject> taskPoint;

    static void describe(Description<BornEnemySystem>& d);

private:
    void onFirstRun() override { start(respond()); }
    Routine respond();
    void send(EnemyType kind) override;
    bool sendsAfterFlyingHero(EnemyType kind) const override { return kind == EnemyType::武装直升机; }
    static Approach approachOf(EnemyType kind);
};

/// A tank spawner that only keeps time: no tank ever comes.
class TanksBorn : public Component {
public:
    // Never read in play.
    Ref<SceneObject> tanks;
    Ref<SceneObject> tanksTrans;

    static void describe(Description<TanksBorn>& d);

private:
    void onFirstRun() override { start(keepTime()); }
    Routine keepTime();
};
