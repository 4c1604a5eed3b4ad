#pragma once

#include "game/world/units/ground_unit.h"

namespace Modularity {

/// The army's tank, which lays its turret on the hero for one shell at a time, and falls to pieces when it is
/// destroyed.
class TankEnemyCtrl : public ArmedVehicle {
public:
    Ref<SceneObject> horPaoKou;     ///< The turret.
    float horzontalRotateTime = 1;  ///< Seconds that the turret takes to turn.
    List<Ref<SceneObject>> ex;      ///< The parts that come off.
    bool isTerminates = false;      ///< The brute has torn it apart.

    void BeAttack(int idamager) override;
    /// Destroys it, but keeps the parts that the brute can hold.
    void BeAttackTerminates();
    void FitPlayer(float speed) override;

    static void describe(Description<TankEnemyCtrl>& d);

private:
    void onCreate() override;
    Routine shoot();
    void fireShell(SceneObject& muzzleFlash) const;
    void Boom();
    void loosen(SceneObject& part) const;
};

}  // namespace Modularity
