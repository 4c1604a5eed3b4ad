/*
 * Draws labels and key caps as tinted glyph quads. The cache supplies a laid-out block measured in
 * texels, while areas are in screen pixels, so sizes are multiplied by the pen's resolution on the
 * way in and divided by it when placed. A label is up to three passes over one block, from back to
 * front: shadow, outline, letters.
 */
#include "engine/base/text.h"
#include "engine/render/canvas/box.h"
#include "engine/render/canvas/visuals.h"

namespace engine {
namespace {

constexpr Color kTextShadow{0.01f, 0.02f, 0.06f, 0.45f};
constexpr Color kCapFace{0.95f, 0.96f, 1, 1};
constexpr Color kCapInk{0.08f, 0.1f, 0.2f, 1};
constexpr Vec2 kCapOverhang{12, 15};  ///< Pixels.
constexpr float kCapHeight = 24;      ///< Pixels.
constexpr float kCapTextSize = 13;    ///< Pixels.

/// One layer of a text: its shadow, its outline or its letters.
struct Coat {
    Color color;
    int outline = 0;  ///< Texels.
    bool obeysTags = false;
};

void drawCoat(const Pen& pen, const TextBlock& block, const Area& area, Spot align, const Coat& coat,
              PictureCache& cache) {
    const float texel = 1 / pen.resolution();
    const float fontSize = block.face.size * texel;
    // Share 1 aligns the tops and share 0 the bottoms. At 0.5, a block 40 high in an area from 0
    // to 100 starts at 50 + 20 = 70.
    float top = area.at(align.share).y + (1 - align.share.y) * block.height() * texel;
    for (const TextBlock::Line& line : block.lines) {
        const float left = area.at(align.share).x - align.share.x * line.width * texel;
        const Vec2 start = pen.snapped({left, top - fontSize * TextBlock::kBaseline});
        for (const auto& [letter, x] : line.letters) {
            if (letter.code == ' ') continue;
            const Fonts::Glyph& glyph = cache.glyph(block.face, letter.code, coat.outline);
            // Heights count up from the baseline, so taking off the patch's height gives its lower
            // edge: a top of 20 and a height of 26 end 6 texels below the baseline.
            const Vec2 low = start + (glyph.topLeft + Vec2(x, -glyph.patch.size.y)) * texel;
            // A tag replaces the colour but not the coat's opacity, so tagged letters fade along
            // with their label.
            const Color color = coat.obeysTags && letter.color ? letter.color->withOpacity(coat.color.a) : coat.color;
            pen.quad(glyph.patch, {low, low + glyph.patch.size * texel}, color);
        }
        top -= fontSize * TextBlock::kLineHeight;
    }
}

Typeface faceFor(const Pen& pen, Label::Weight weight, float size) {
    return {weight, std::max(roundToInt(size * pen.resolution()), 1)};
}

std::string capText(std::string_view key) {
    std::string text = lowerCase(key);
    if (text == "escape") return "ESC";
    if (text == "return") return "ENTER";
    // Without a space `rfind` gives `npos`, which wraps to 0 when 1 is added, so nothing is
    // erased.
    text.erase(0, text.rfind(' ') + 1);  // "Left Shift" reads "SHIFT".
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void drawLabel(const Pen& pen, const Label& label, const Area& area, PictureCache& cache) {
    if (label.text.empty() || label.color.a <= 0) return;
    const glm::ivec2 room(area.size() * pen.resolution());
    const TextBlock& block =
        cache.text({label.text, faceFor(pen, label.weight, label.size), room.x, room.y, label.wraps, label.shrinks});
    // A thin outline that would round to 0 still gets one texel.
    const int outline = label.outline > 0 ? std::max(roundToInt(label.outline * pen.resolution()), 1) : 0;
    const Color fade = kWhite.withOpacity(label.color.a);

    if (label.shadow > 0) {
        drawCoat(pen, block, area.moved({0, -label.shadow}), label.align, {kTextShadow * fade, outline}, cache);
    }
    if (outline > 0) drawCoat(pen, block, area, label.align, {label.outlineColor * fade, outline}, cache);
    drawCoat(pen, block, area, label.align, {.color = label.color, .obeysTags = true}, cache);
}

void drawKeyCap(const Pen& pen, std::string_view key, const Area& control, PictureCache& cache) {
    const TextBlock& block = cache.text({capText(key), faceFor(pen, Label::Weight::black, kCapTextSize)});
    // Text 30 wide makes a cap of 42; text 7 wide would make 19, and gets a square of 24.
    const Vec2 size(std::max(block.width() / pen.resolution() + kCapHeight / 2, kCapHeight), kCapHeight);
    // The corner of a square control may well be that of a disc, so there the cap moves in to meet it.
    const bool square = control.size().x == control.size().y;
    // On a control of 100 x 100 the cap's upper right corner ends 5 to the right and 8 above,
    // instead of 12 and 15.
    const Vec2 high = control.high + kCapOverhang - (square ? control.size() * 0.07f : Vec2(0));
    const Area cap{high - size, high};

    drawBox(pen, {.area = cap, .color = kCapFace, .radius = 6, .lip = 3, .shadow = 2});
    // Raised by half the lip, because the face of the box only begins above those 3 pixels.
    drawCoat(pen, block, cap.moved({0, 1.5f}), {}, {kCapInk}, cache);
}

}  // namespace engine
