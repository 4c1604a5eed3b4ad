/*
 * Describes a group spawner's one setting, its list of members.
 */
#include "game/world/units/spawner_base.h"

#include "engine/scene/scene.h"

void GroupSpawner::describe(Description<GroupSpawner>& d) {
    SETTINGS(d, enemyList);
}
