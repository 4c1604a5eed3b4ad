/*
 * Adds the aim layer's one component to the given registry.
 */
#include "game/world/aim/components.h"

#include "engine/content/registry.h"
#include "game/world/aim/aim_layer.h"

void registerAimComponents(Registry& registry) {
    registry.add<SecoundUi>();
}
