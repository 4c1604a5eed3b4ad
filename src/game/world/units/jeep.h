#pragma once

#include "game/world/units/ground_unit.h"

namespace Modularity {

/// The army's jeep, which keeps its nose to the hero and fires in bursts.
class JiPuCarEnemyCtrl : public ArmedVehicle {
public:
    Ref<SceneObject> fitCtrl;  ///< The gun's effects, aimed and shown during a burst.

    void BeAttack(int idamager) override;
    void FitPlayer(float speed) override;

    static void describe(Description<JiPuCarEnemyCtrl>& d);

private:
    void onCreate() override;
};

}  // namespace Modularity
