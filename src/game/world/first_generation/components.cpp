/*
 * Adds this folder's component types to the given registry, in five calls that each take a list of
 * types. A new component needs its header included above and its name in one of these lists.
 */
#include "game/world/first_generation/components.h"

#include "engine/content/registry.h"
#include "game/world/first_generation/hero/drone.h"
#include "game/world/first_generation/hero/drone_slots.h"
#include "game/world/first_generation/hero/plain_mover.h"
#include "game/world/first_generation/hero/skills.h"
#include "game/world/first_generation/loose_parts.h"
#include "game/world/first_generation/prototype_soldier.h"
#include "game/world/first_generation/soldiers.h"
#include "game/world/first_generation/spawners.h"
#include "game/world/first_generation/tank.h"
#include "game/world/first_generation/tools/keyboard_walker.h"
#include "game/world/first_generation/tools/pointer_tools.h"
#include "game/world/first_generation/vehicles.h"

void registerFirstGenerationComponents(Registry& registry) {
    registry.add<BornEnemySystem, TanksBorn>();
    registry.add<Enemy, NormalEnemyCtrl, RPGEnemyCtrl, EnemyCtrl, BaseEnemy, ArticlesTag>();
    registry.add<ArmoredCarEnemyCtrl, ArmoredHelicopterEnemyCtrl, TankVehicle, TankVer>();
    // PlayerCtrl is the one type here that is named with its namespace, Modularity; the others are
    // found without one.
    registry.add<Modularity::PlayerCtrl, PlayerSkillCtrl, ComPanionPlaneShotting, CompanionPlaneCtrl, LjLjManager>();
    registry.add<TaskPlayer, Drag, TipsShow>();
}
