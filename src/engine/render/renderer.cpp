/*
 * Puts each enabled renderer in the roster and has its object watched for visibility; one that is
 * not live counts as unseen, whatever the cameras view.
 */
#include "engine/render/renderer.h"

#include "engine/camera/visibility.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace engine {

bool Renderer::seen() const {
    return live() && CameraViews().see(*this);
}

void Renderer::onEnable() {
    roster<Renderer>().join(*this);
    service<Visibility>().watch(object());
}

void Renderer::onDisable() {
    roster<Renderer>().leave(*this);
}

void Renderer::describe(Description<Renderer>& d) {
    SETTINGS(d, material, castsShadow);
}

}  // namespace engine
