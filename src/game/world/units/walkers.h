#pragma once

#include "game/world/units/soldier_animator.h"

/// Puts a copy of `kind` under the spawner's child "Npc" and on its list, to stroll along the children of `route`.
/// Returns the component through which the caller has it leave that list.
Modularity::SoldierEnemyAnimCtrl& placeWalker(GroupSpawner& spawner, const SceneObject& kind, const Vec3& position,
                                              SceneObject& route);
