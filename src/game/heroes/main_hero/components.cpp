/*
 * Adds the main hero's five component types to the registry, among them both PlayerEvent classes,
 * which differ by namespace.
 */
#include "game/heroes/main_hero/components.h"

#include "engine/content/registry.h"
#include "game/heroes/main_hero/events.h"
#include "game/heroes/main_hero/fly_slider.h"
#include "game/heroes/main_hero/mover.h"

void registerMainHeroComponents(Registry& registry) {
    registry.add<PlayerMove, BaseMonoManager::Player::PlayerEvent, PlayerEvent, PlayerMeshCtrl, ZavaFlyCtrl>();
}
