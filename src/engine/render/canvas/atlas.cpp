/*
 * Packs pictures into square texture pages in two stages: each picture gets its place and a
 * bordered copy at once, but the copy waits in a queue until the upload writes it to its page.
 * Patches can thus be handed out in the middle of a frame. They point into a deque, where adding a
 * page leaves the addresses of the earlier ones valid.
 */
#include "engine/render/canvas/atlas.h"

#include <SDL_surface.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

constexpr int kPageSize = 2048;
constexpr std::size_t kMostPages = 4;

using Texel = glm::u8vec4;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Premultiplied, and with the edges repeated once all round so that filtering never reaches a neighbour.
std::vector<Texel> padded(glm::ivec2 size, const std::uint8_t* pixels, int bytesPerRow) {
    std::vector<Texel> texels;
    texels.reserve((size.x + 2) * (size.y + 2));
    for (int y = -1; y <= size.y; ++y) {
        // Rows -1 and `size.y` read the first and last real rows, which makes the border; columns
        // work alike.
        const std::uint8_t* row = pixels + std::clamp(y, 0, size.y - 1) * bytesPerRow;
        for (int x = -1; x <= size.x; ++x) {
            const std::uint8_t* p = row + std::clamp(x, 0, size.x - 1) * 4;
            // Integer division rounds down: 200 at opacity 128 becomes 100.
            texels.emplace_back(p[0] * p[3] / 255, p[1] * p[3] / 255, p[2] * p[3] / 255, p[3]);
        }
    }
    return texels;
}

}  // namespace

Patch Atlas::add(glm::ivec2 size, const std::uint8_t* pixels, int bytesPerRow) {
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) + 2 > kPageSize) return {};
    // Must come before the queueing, since it may start the very page that `pages_.size() - 1`
    // names.
    const glm::ivec2 corner = reserve(size + 2);
    unwritten_.push_back({pages_.size() - 1, corner, size + 2, padded(size, pixels, bytesPerRow)});

    // Leaves the border out: a corner at 0 gives 1 / 2048. The top row is stored first, so the
    // bottom left takes the larger v.
    const Vec2 topLeft = Vec2(corner + 1) / float{kPageSize};
    const Vec2 bottomRight = Vec2(corner + 1 + size) / float{kPageSize};
    return {&pages_.back(), {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, size};
}

Patch Atlas::add(SDL_Surface* surface) {
    const Surface original(surface, SDL_FreeSurface);
    const Surface rgba(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    return rgba ? add({rgba->w, rgba->h}, static_cast<const std::uint8_t*>(rgba->pixels), rgba->pitch) : Patch();
}

bool Atlas::crowded() const {
    return pages_.size() > kMostPages;
}

void Atlas::upload() {
    for (const Writing& writing : unwritten_)
        pages_[writing.page].write(writing.corner, writing.size, writing.texels.data());
    unwritten_.clear();
}

glm::ivec2 Atlas::reserve(glm::ivec2 size) {
    // A width of 60 at x 2000 would pass 2048, so the next row starts below the tallest picture of
    // this one.
    if (cursor_.x + size.x > kPageSize) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
    if (pages_.empty() || cursor_.y + size.y > kPageSize) {
        pages_.emplace_back(glm::ivec2(kPageSize));
        cursor_ = {0, 0};
        rowHeight_ = 0;
    }
    rowHeight_ = std::max(rowHeight_, size.y);
    return std::exchange(cursor_, {cursor_.x + size.x, cursor_.y});
}

}  // namespace engine
