/*
 * Turns its object to match the screen camera each late frame, and can switch the renderers below
 * it off when it is too near or behind.
 */
#include "game/stage/face_camera.h"

#include "engine/camera/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

void FaceCamera::describe(Description<FaceCamera>& d) {
    SETTINGS(d, upright, hideNearer);
}

void FaceCamera::onLateFrame() {
    const Ref<Camera> camera = screenCamera();
    if (!camera) return;
    if (upright) {
        object().faceAlong(flat(camera->object().forward()));
    } else {
        object().setRotation(camera->object().rotation());
    }
    if (hideNearer > 0) drawOnlyAhead(*camera);
}

void FaceCamera::drawOnlyAhead(const Camera& camera) {
    const SceneObject& view = camera.object();
    // This is depth along the view, not distance: at a limit of 2, a sign 1 ahead and 5 aside is
    // hidden.
    const bool drawn = dot(object().position() - view.position(), view.forward()) >= hideNearer;
    // Renderers are touched only when the answer changes.
    if (drawn == drawn_) return;
    drawn_ = drawn;
    for (const Ref<Renderer> renderer : object().findAllBelow<Renderer>()) renderer->setEnabled(drawn);
}
