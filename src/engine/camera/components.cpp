/*
 * Registers the camera components, Camera and CameraRig, with the registry that the caller passes
 * in.
 */
#include "engine/camera/components.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_rig.h"
#include "engine/content/registry.h"

namespace engine {

void registerCameraComponents(Registry& registry) {
    registry.add<Camera, CameraRig>();
}

}  // namespace engine
