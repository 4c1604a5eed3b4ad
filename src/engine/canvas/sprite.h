#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/area.h"

namespace engine {

/// A picture for an Image: an SVG file of plain shapes, paths and gradients, or pixels made at run time.
struct Sprite {
    Vec2 size{0};  ///< Native, in pixels: the file's `width` and `height`.
    Edges border;  ///< Edges that keep their size when the picture is stretched: `data-border="12"` in the file.
    std::string svg;
    std::vector<std::uint8_t> pixels;  ///< In place of `svg`: RGBA, the top row first.

    static std::shared_ptr<Sprite> load(const std::string& path);
};

}  // namespace engine
