#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

/// One whole picture of an animation.
struct GifFrame {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> pixels;  ///< RGBA, the top row first.
    int delayMs = 0;
};

/// The frames in order. Bytes that are no GIF give none.
std::vector<GifFrame> decodeGif(std::string_view bytes);

}  // namespace engine
