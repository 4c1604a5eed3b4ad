/*
 * Registers the city's HUD panels with the component registry, all in a single call.
 */
#include "game/world/hud/components.h"

#include "engine/content/registry.h"
#include "game/world/hud/city_hud.h"
#include "game/world/hud/end_panels.h"
#include "game/world/hud/rank_up.h"

void registerCityHudComponents(Registry& registry) {
    using namespace BaseMonoManager::Panel;
    registry.add<MainPanel, RankUpPanel, GameOverPanel, MessionPanel>();
}
