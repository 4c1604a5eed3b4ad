/*
 * Each function passes a reference to the live field, along with the object that owns it, on to
 * the general value tween.
 */
#include "engine/tween/view.h"

#include "engine/camera/camera.h"
#include "engine/render/renderer.h"

namespace engine::tween {

Tween materialColor(Ref<Renderer> renderer, const Color& to, float seconds) {
    return value(*renderer, renderer->material.color, to, seconds);
}

Tween fieldOfView(Ref<Camera> camera, float degrees, float seconds) {
    return value(*camera, camera->fieldOfView, degrees, seconds);
}

}  // namespace engine::tween
