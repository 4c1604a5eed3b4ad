#pragma once

#include "game/combat/drones/drone.h"

/// The first-generation wingman: it picks any unit of the registry, however far away, and stays on it until it is gone.
class ComPanionPlaneShotting : public WingmanDrone {
public:
    void EndFire() override;

    static void describe(Description<ComPanionPlaneShotting>& d);

private:
    void onFirstRun() override;
    void onFrame() override;
    void onLateFrame() override;
    void fly();
    void checkTarget();

    float changeEnemyTime = 9;  ///< It looks for targets once this clock has reached 10.
};
