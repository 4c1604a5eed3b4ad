#pragma once

#include <vector>

#include "engine/canvas/area.h"

namespace engine {

/// What the screen's canvases will draw over all of the world.
struct Overlay {
    std::vector<Area> covers;  ///< Rectangles of the window, in pixels from its lower left, that they hide entirely.
    /// A translucent colour over the whole window, premultiplied, which the world takes on as it is drawn instead.
    Vec4 veil{0};
};

}  // namespace engine
