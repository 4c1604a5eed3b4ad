#pragma once

#include <deque>

#include "engine/canvas/area.h"
#include "engine/render/gl.h"

struct SDL_Surface;

namespace engine {

/// A part of a texture.
struct Patch {
    const gl::Texture* texture = nullptr;
    Area uv;       ///< `low` is what shows at the bottom left.
    Vec2 size{0};  ///< Texels.
};

/// Glyphs and sprites packed into a few large textures, so that neighbours share a draw call.
class Atlas {
public:
    static constexpr int kLargestPicture = 2040;  ///< Texels along either side.

    /// Takes RGBA with straight opacity, the top row first. An empty or oversized picture gives an empty patch.
    Patch add(glm::ivec2 size, const std::uint8_t* pixels, int bytesPerRow);
    /// Frees the surface, which may be null.
    Patch add(SDL_Surface* surface);

    /// Nothing is ever freed singly: past this point the atlas is to be replaced, along with all its patches.
    bool crowded() const;
    /// Hands what was added since the last call to the GPU, which must be done before its patches are drawn. Writing
    /// to a texture waits until all drawing from it is finished, so this is best done once the last frame is shown.
    void upload();

private:
    struct Writing {
        std::size_t page;
        glm::ivec2 corner;
        glm::ivec2 size;
        std::vector<glm::u8vec4> texels;
    };

    /// Finds room on the last page, row by row, or starts another.
    glm::ivec2 reserve(glm::ivec2 size);

    std::deque<gl::Texture> pages_;
    std::vector<Writing> unwritten_;
    glm::ivec2 cursor_{0};
    int rowHeight_ = 0;
};

}  // namespace engine
