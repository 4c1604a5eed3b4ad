/*
 * Adds the swinger's mover, its wall climber, the climber's limb placement and the web's `Wire` to
 * the registry passed in.
 */
#include "game/heroes/swinger/components.h"

#include "engine/content/registry.h"
#include "game/heroes/swinger/climb.h"
#include "game/heroes/swinger/climb_limbs.h"
#include "game/heroes/swinger/swinger.h"
#include "game/heroes/swinger/web_line.h"

void registerSwingerComponents(Registry& registry) {
    registry.add<Modularity::SPROEEventCtrl, Modularity::FreeClimb, Modularity::FreeClimbAnimHook, Wire>();
}
