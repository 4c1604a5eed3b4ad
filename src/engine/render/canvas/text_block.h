#pragma once

#include "engine/canvas/rich_text.h"
#include "engine/render/canvas/fonts.h"

namespace engine {

/// A text broken into lines at a size that fits. Everything is in texels.
struct TextBlock {
    static constexpr float kLineHeight = 1.24f;  ///< In font sizes.
    static constexpr float kBaseline = 0.98f;    ///< Below a line's top: it centres capitals.

    /// All that the block depends on.
    struct Request {
        std::string text;
        Typeface face;
        int width;
        int height;
        bool wraps;
        bool shrinks;

        auto operator<=>(const Request&) const = default;
    };

    struct PlacedLetter {
        Letter letter;
        int x;
    };

    struct Line {
        std::vector<PlacedLetter> letters;
        int width = 0;
    };

    Typeface face;
    std::vector<Line> lines;

    int width() const;
    float height() const { return lines.size() * face.size * kLineHeight; }

    static TextBlock layOut(const Request& request, Fonts& fonts);
};

}  // namespace engine
