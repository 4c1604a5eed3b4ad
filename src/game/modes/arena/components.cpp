/*
 * Fills the registry with the arena components: four are added here, then the survival and virud
 * registrars add theirs to the same registry.
 */
#include "game/modes/arena/components.h"

#include "engine/content/registry.h"
#include "game/modes/arena/survival/components.h"
#include "game/modes/arena/tips.h"
#include "game/modes/arena/virud/components.h"
#include "game/modes/arena/zombie_blasts.h"

void registerArenaComponents(Registry& registry) {
    registry.add<DieBoom, PlayerTipsUI, ZiroruVirudSpace::PlayerTipsUI, ZiroruVirudSpace::PlayerTipsUIGroup>();
    registerSurvivalComponents(registry);
    registerVirudComponents(registry);
}
