#include "game/stage/face_camera.h"

#include "engine/camera/camera.h"
#include "engine/scene/scene.h"

void FaceCamera::describe(Description<FaceCamera>& d) {
    SETTINGS(d, upright);
}

void FaceCamera::onLateFrame() {
    const Ref<Camera> camera = screenCamera();
    if (!camera) return;
    if (upright) {
        object().faceAlong(flat(camera->object().forward()));
    } else {
        object().setRotation(camera->object().rotation());
    }
}
