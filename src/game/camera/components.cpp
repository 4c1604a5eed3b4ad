#include "game/camera/components.h"

#include "engine/content/registry.h"
#include "game/camera/camera_shake.h"

void registerGameCameraComponents(Registry& registry) {
    registry.add<CameraShake>();
}
