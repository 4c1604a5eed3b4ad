#include "game/components.h"

#include "game/stage/components.h"

void registerGameComponents(Registry& registry) {
    registerStageComponents(registry);
}
