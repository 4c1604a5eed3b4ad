/*
 * Adds the camera components to the registry that it is given, in two calls on the same object.
 * OccluderFader is left out, as it only serves as a base for CameraHide and CollisionHandling.
 */
#include "game/camera/components.h"

#include "engine/content/registry.h"
#include "game/camera/camera_shake.h"
#include "game/camera/follow_target.h"
#include "game/camera/occluder_fader.h"
#include "game/camera/occluder_scan.h"
#include "game/camera/orbit_aids.h"
#include "game/camera/orbit_camera.h"
#include "game/camera/trailing_camera.h"

void registerGameCameraComponents(Registry& registry) {
    registry
        .add<CameraFollow, LensrigFloowTarget, BaseMonoManager::CameraSpece::CameraRotate, CameraFloow, CameraShake>();
    registry.add<CameraHide, CollisionHandling, CameraHideOc, OrbitDrag, OrbitFocus>();
}
