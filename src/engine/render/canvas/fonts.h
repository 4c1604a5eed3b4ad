#pragma once

#include <map>
#include <memory>

#include "engine/canvas/label.h"
#include "engine/render/canvas/atlas.h"

namespace engine {

/// A weight, and a size in texels.
struct Typeface {
    Label::Weight weight;
    int size;

    auto operator<=>(const Typeface&) const = default;
};

/// Measures characters and draws them into an atlas: from Lato, or from the Chinese font what Lato lacks.
class Fonts {
public:
    struct Glyph {
        Patch patch;
        Vec2 topLeft{0};  ///< From the pen's place on the baseline.
    };

    static bool anyInstalled();

    Fonts();
    ~Fonts();

    /// How far the pen moves past `code` when `next` follows.
    int advance(Typeface face, char32_t code, char32_t next);
    /// The character itself, or with `outline` the stroke round it.
    Glyph draw(Typeface face, char32_t code, int outline, Atlas& atlas);

private:
    class File;

    /// The font that has the character, set to that size; null when no font is installed.
    File* fileFor(Typeface face, char32_t code);

    std::map<Label::Weight, std::unique_ptr<File>> latin_;
    std::unique_ptr<File> chinese_;
};

}  // namespace engine
