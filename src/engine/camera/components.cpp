#include "engine/camera/components.h"

#include "engine/camera/camera.h"
#include "engine/content/registry.h"

namespace engine {

void registerCameraComponents(Registry& registry) {
    registry.add<Camera>();
}

}  // namespace engine
