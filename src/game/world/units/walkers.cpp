/*
 * Clones a walker under its spawner, points its mover at the route, shows it and lists it.
 */
#include "game/world/units/walkers.h"

#include "engine/scene/scene.h"
#include "game/world/units/ground_mover.h"
#include "game/world/units/spawner_base.h"

using namespace Modularity;

SoldierEnemyAnimCtrl& placeWalker(GroupSpawner& spawner, const SceneObject& kind, const Vec3& position,
                                  SceneObject& route) {
    SceneObject& walker = clone(kind, position, kNoRotation, spawner.object().child("Npc"));
    GroundPosMove& mover = walker.get<GroundPosMove>();
    mover.isMovePlayer = false;
    mover.isActiveTracking = false;
    mover.moveDirGroup = route;
    // Shown only now, so that the mover already has its route and flags when the walker appears.
    walker.show();
    spawner.enemyList.add(walker);
    return walker.get<SoldierEnemyAnimCtrl>();
}
