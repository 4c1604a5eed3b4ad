#pragma once

#include "game/world/units/army_spawner.h"

class TrafficSystem_4;

namespace Modularity {

/// The city's armed response: every few seconds it tops each kind of unit up to what the wanted level asks for.
class BornEnemySystem : public ArmySpawner {
public:
    Ref<TrafficSystem_4> bornEnemyTrans;
    Ref<SceneObject> bornEnemyPoint;  ///< The road point of the latest spawn.

    /// Calls `spawn` with a position at the tracker's road point, if it has one yet.
    void InitTrans(const std::function<void(const Vec3&)>& spawn);
    void InsNormalEnemt(const Vec3& position);
    void InsArmoredCarEnemt(const Vec3& position);
    void InsArmoredHelicopterEnemt(const Vec3& position);
    void InsTankEnemt(const Vec3& position);

    static void describe(Description<BornEnemySystem>& d);

private:
    void onFirstRun() override { start(respond()); }
    Routine respond();
    void send(EnemyType kind) override;
    bool sendsAfterFlyingHero(EnemyType kind) const override;
    SceneObject& place(EnemyType kind, const Vec3& position);

    static constexpr Approach kByAir{15, 100};
};

}  // namespace Modularity
