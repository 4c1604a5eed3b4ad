/*
 * Compares, once per report, what the cameras show with what was last announced, and tells objects
 * about the change. Objects enter through watch, which keeps just those with a listening
 * component. Each report drops the stale entries, takes one snapshot of the camera views and tests
 * every remaining object against it.
 */
#include "engine/camera/visibility.h"

#include "engine/camera/camera.h"
#include "engine/content/type_info.h"
#include "engine/render/renderer.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

/// Scenery has only the engine's components, and none of those listens: that spares testing a whole city each frame.
bool listens(const SceneObject& object) {
    for (int i = 0; i < object.componentCount(); ++i) {
        const Component& component = object.component(i);
        if (component.type().belongsToEngine) continue;
        if (component.uses(Component::Call::Seen) || component.uses(Component::Call::Unseen)) return true;
    }
    return false;
}

// One live renderer in view is enough. With none live the object counts as out of view, so
// switching them off leads to onUnseen.
bool isInView(const SceneObject& object, const CameraViews& views) {
    for (int i = 0; i < object.componentCount(); ++i) {
        const auto* renderer = dynamic_cast<const Renderer*>(&object.component(i));
        if (renderer && renderer->live() && views.see(*renderer)) return true;
    }
    return false;
}

}  // namespace

CameraViews::CameraViews() {
    roster<Camera>().forEach([&](const Camera& camera) {
        views_.push_back({Frustum(camera.projection() * camera.viewMatrix()), camera.layerMask()});
    });
}

bool CameraViews::see(const Renderer& renderer) const {
    return std::ranges::any_of(views_, [&](const View& view) {
        // The layer is a bit number: a mask of 8 shows layer 3, as 8 >> 3 & 1 is 1.
        return (view.layers >> renderer.object().layer() & 1) && view.frustum.touches(renderer.bounds());
    });
}

void Visibility::watch(SceneObject& object) {
    // Watching an object again keeps its entry, and so its `seen` state.
    if (listens(object)) watched_.try_emplace(object.serial(), Watched{object});
}

void Visibility::report() {
    std::erase_if(watched_, [](const auto& entry) { return !entry.second.object || !listens(*entry.second.object); });
    const CameraViews views;
    for (auto& [serial, watched] : watched_) {
        if (isInView(*watched.object, views) == watched.seen) continue;
        watched.seen = !watched.seen;
        watched.object->tell(watched.seen ? &Component::onSeen : &Component::onUnseen);
    }
}

}  // namespace engine
