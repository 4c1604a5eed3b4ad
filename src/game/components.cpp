#include "game/components.h"

#include "game/camera/components.h"
#include "game/stage/components.h"
#include "game/util/components.h"

void registerGameComponents(Registry& registry) {
    registerUtilComponents(registry);
    registerGameCameraComponents(registry);
    registerStageComponents(registry);
}
