#include "game/modes/arena/survival/components.h"

#include "engine/content/registry.h"
#include "game/modes/arena/survival/player.h"
#include "game/modes/arena/survival/wave_controller.h"

void registerSurvivalComponents(Registry& registry) {
    using namespace SurvivalSpace;
    registry.add<SurLvCtrl, SiegePlayerMove, SurvivalSpace::MorvixProjectileScript>();
}
