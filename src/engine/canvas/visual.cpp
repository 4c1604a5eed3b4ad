/*
 * Lists the colour, outline and shadow settings that visuals share.
 */
#include "engine/canvas/visual.h"

#include "engine/scene/scene.h"

namespace engine {

void Visual::describe(Description<Visual>& d) {
    SETTINGS(d, color, outline, outlineColor, shadow);
}

}  // namespace engine
