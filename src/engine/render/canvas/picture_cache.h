#pragma once

#include <tuple>

#include "engine/render/canvas/text_block.h"

namespace engine {

struct Sprite;

/// Glyphs, sprites and laid-out texts at the sizes at which they have been shown, each made on first use.
class PictureCache {
public:
    const Fonts::Glyph& glyph(Typeface face, char32_t code, int outline);
    /// At `scale` texels for each of the sprite's own pixels, if it is one that can be drawn at any size.
    const Patch& sprite(const Sprite& sprite, float scale);
    const TextBlock& text(const TextBlock::Request& request);

    /// Must come before what was made since the last call is drawn: see Atlas::upload.
    void upload() { atlas_.upload(); }
    /// Starts afresh if too much has piled up. No patch may be in use.
    void trim();

private:
    Fonts fonts_;
    Atlas atlas_;
    std::map<std::tuple<Typeface, char32_t, int>, Fonts::Glyph> glyphs_;
    std::map<std::pair<const Sprite*, int>, Patch> sprites_;
    std::map<TextBlock::Request, TextBlock> texts_;
};

}  // namespace engine
