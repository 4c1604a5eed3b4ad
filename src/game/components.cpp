/*
 * Gathers the components of all the game's areas in one registry. Each area has its own register
 * function, declared in that area's components.h, and the function here passes the same registry
 * to one after another. A new component belongs in its area's function; only a new area needs an
 * include and a call here.
 */
#include "game/components.h"

#include "game/camera/components.h"
#include "game/combat/components.h"
#include "game/core/components.h"
#include "game/heroes/main_hero/components.h"
#include "game/heroes/modular/components.h"
#include "game/heroes/swinger/components.h"
#include "game/modes/arena/components.h"
#include "game/modes/sniper/components.h"
#include "game/services/components.h"
#include "game/stage/components.h"
#include "game/ui/components.h"
#include "game/util/components.h"
#include "game/world/aim/components.h"
#include "game/world/first_generation/components.h"
#include "game/world/hud/components.h"
#include "game/world/missions/components.h"
#include "game/world/props/components.h"
#include "game/world/traffic/components.h"
#include "game/world/units/components.h"

void registerGameComponents(Registry& registry) {
    // Adds more than components: the shared ManagerVars are entered here too, as the record
    // "Vars".
    registerCoreComponents(registry);
    registerInterfaceComponents(registry);
    registerUtilComponents(registry);
    registerGameCameraComponents(registry);
    registerCombatComponents(registry);
    registerMainHeroComponents(registry);
    registerModularHeroComponents(registry);
    registerSwingerComponents(registry);
    registerAimComponents(registry);
    registerMissionComponents(registry);
    registerCityPropComponents(registry);
    registerTrafficComponents(registry);
    registerUnitComponents(registry);
    registerCityHudComponents(registry);
    registerFirstGenerationComponents(registry);
    registerServiceComponents(registry);
    registerSniperComponents(registry);
    registerArenaComponents(registry);
    registerStageComponents(registry);
}
