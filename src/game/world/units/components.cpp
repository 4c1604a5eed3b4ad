/*
 * Enters the unit components in the registry in three groups: the units, what moves and animates
 * those on the ground, and spawning, roads and the siege.
 */
#include "game/world/units/components.h"

#include "engine/content/registry.h"
#include "game/world/units/ground_mover.h"
#include "game/world/units/helicopter.h"
#include "game/world/units/jeep.h"
#include "game/world/units/road_tracker.h"
#include "game/world/units/siege.h"
#include "game/world/units/soldier.h"
#include "game/world/units/soldier_animator.h"
#include "game/world/units/tank.h"
#include "game/world/units/wanted_spawner.h"

void registerUnitComponents(Registry& registry) {
    using namespace Modularity;
    // GroundUnit and ArmedVehicle are left out: both are abstract through the pure FitPlayer.
    registry.add<Modularity::BaseEnemy, SliodeEnemyCtrl, JiPuCarEnemyCtrl, TankEnemyCtrl, AirMove>();
    registry.add<GroundPosMove, SoldierEnemyAnimCtrl>();
    registry.add<Modularity::BornEnemySystem, RoadPoint, TrafficSystem_4, ForEverCtrl, AiBornCenter>();
}
