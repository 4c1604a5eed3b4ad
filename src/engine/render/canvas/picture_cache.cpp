/*
 * Keeps glyphs, sprites and laid-out texts in maps, filling an entry the first time its key is
 * asked for. Glyphs and sprites get their place in one shared atlas, while texts only need the
 * fonts. The references returned stay valid as other entries are added, until `trim` clears the
 * map.
 */
#include "engine/render/canvas/picture_cache.h"

#include <SDL_image.h>

#include "engine/base/log.h"
#include "engine/canvas/sprite.h"

namespace engine {
namespace {

constexpr std::size_t kMostTexts = 1000;

SDL_Surface* rasterise(const std::string& svg, int width) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    // A height of 0 lets the picture keep its proportions. The call leaves the source open, so the
    // pointer above closes it.
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source.get(), width, 0);
    if (!surface) logError("a sprite cannot be drawn: {}", IMG_GetError());
    return surface;
}

}  // namespace

const Fonts::Glyph& PictureCache::glyph(Typeface face, char32_t code, int outline) {
    const auto [entry, isNew] = glyphs_.try_emplace({face, code, outline});
    if (isNew) entry->second = fonts_.draw(face, code, outline, atlas_);
    return entry->second;
}

const Patch& PictureCache::sprite(const Sprite& sprite, float scale) {
    // Limits the longer side to what the atlas takes. Only SVG sprites use the scale; others keep
    // their own width and so have one entry.
    scale = std::min(scale, Atlas::kLargestPicture / std::max(sprite.size.x, sprite.size.y));
    const int width = std::max(roundToInt(sprite.size.x * (sprite.svg.empty() ? 1 : scale)), 1);
    const auto [entry, isNew] = sprites_.try_emplace({&sprite, width});
    if (isNew) {
        entry->second = sprite.svg.empty() ? atlas_.add(sprite.size, sprite.pixels.data(), width * 4)
                                           : atlas_.add(rasterise(sprite.svg, width));
    }
    return entry->second;
}

const TextBlock& PictureCache::text(const TextBlock::Request& request) {
    const auto [entry, isNew] = texts_.try_emplace(request);
    if (isNew) entry->second = TextBlock::layOut(request, fonts_);
    return entry->second;
}

void PictureCache::trim() {
    if (texts_.size() > kMostTexts) texts_.clear();
    if (!atlas_.crowded()) return;
    // These entries point into the atlas, so they must go together with it. Laid-out texts can
    // stay.
    glyphs_.clear();
    sprites_.clear();
    atlas_ = Atlas();
}

}  // namespace engine
