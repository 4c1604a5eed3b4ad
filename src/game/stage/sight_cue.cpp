/*
 * Casts a ray along the main camera's view each frame and shows the mark while it hits the layer
 * further off than nearest and within furthest.
 */
#include "game/stage/sight_cue.h"

#include "engine/camera/camera.h"
#include "engine/physics/casts.h"
#include "engine/scene/scene.h"

void SightCue::describe(Description<SightCue>& d) {
    SETTINGS(d, mark, layer, nearest, furthest);
}

void SightCue::onFrame() {
    const SceneObject& view = mainCamera()->object();
    const std::optional<Hit> sighted = castRay(view.position(), view.forward(), furthest, layerBit(layer));
    mark->setShown(sighted && sighted->distance > nearest);
}
