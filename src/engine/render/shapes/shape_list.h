#pragma once

#include <string>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/render/shapes/shapes.h"

namespace engine {

class Node;

/// One copy of a shape, in its model's space.
struct PlacedShape {
    shapes::Faces faces;
    shapes::Faces coarseFaces;  ///< For far away: without the bevel, or with fewer sides.
    std::vector<Color> colors;  ///< To pick one from; none where content gave none.
    std::string slot;
    bool glows = false;

    Bounds bounds() const;
};

/// Reads a model as content writes it, with every repeat, mirror and nested model worked out.
std::vector<PlacedShape> readShapes(const Node& model);

}  // namespace engine
