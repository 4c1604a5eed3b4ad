#pragma once

#include "engine/render/canvas/pen.h"

namespace engine {

/// A rounded rectangle, as an Image without a sprite describes it.
struct Box {
    Area area;
    Color color;
    float radius = 0;
    float shade = 0;
    float lip = 0;
    float outline = 0;
    Color outlineColor;
    float shadow = 0;
};

/// Made of triangles with a fringe that fades over one pixel, which smooths the edges at no cost to the inside.
void drawBox(const Pen& pen, const Box& box);

}  // namespace engine
