/*
 * Turns drags on a surface into turns of an orbiting camera, and lifts an object that has sunk
 * below a lowest height back up to it late in each frame.
 */
#include "game/stage/orbit_aids.h"

#include "engine/scene/scene.h"
#include "game/camera/follow_target.h"

void OrbitDrag::describe(Description<OrbitDrag>& d) {
    SETTINGS(d, camera);
}

void OrbitDrag::onDrag(const Pointer& pointer) {
    camera->CameraRotate(pointer.delta * BaseMonoManager::CameraSpece::CameraRotate::kDragPerPixel);
}

void HeightFloor::describe(Description<HeightFloor>& d) {
    SETTINGS(d, lowest);
}

void HeightFloor::onLateFrame() {
    const Vec3 position = object().position();
    if (position.y < lowest) object().setPosition(withHeight(position, lowest));
}
