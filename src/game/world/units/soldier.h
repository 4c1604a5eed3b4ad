#pragma once

#include "game/world/units/ground_unit.h"

class GroupSpawner;

namespace Modularity {

class SoldierEnemyAnimCtrl;

/// Anyone on foot in the city: a soldier who shoots at the hero or, with a mover that does not track, a pedestrian.
class SliodeEnemyCtrl : public GroundUnit {
public:
    bool fitWithAnim = false;  ///< It hits when its clip calls FitCallBack, instead of by timed shots.
    Ref<SceneObject> fitCtrl;  ///< The gun's effects, aimed and shown during a timed shot.
    int fitType = 1;           ///< The animator's "AttackType" for shooting while it stands.
    Ref<GroupSpawner> bornEnemyGroup;
    Ref<SoldierEnemyAnimCtrl> soldierEnemyAnimCtrl;

    void BeAttack(int idamager) override;
    /// Run over.
    void BeAttackCar();
    void Die() override;
    void FitPlayer(float speed) override;
    void FitCallBack();
    using GroundUnit::SetInfo;
    void SetInfo(Ref<GroupSpawner> squad) { bornEnemyGroup = squad; }

    static void describe(Description<SliodeEnemyCtrl>& d);

private:
    void onCreate() override;
    void leaveSpawners() override;
    Routine timedShot();
    void showShot() const;
};

}  // namespace Modularity
