#include "engine/tween/canvas.h"

#include "engine/base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace engine::tween {

namespace {

/// One letter, of however many bytes, or one colour tag.
struct TextPiece {
    std::string text;
    bool isTag;
};

std::size_t tagLength(std::string_view text) {
    const std::string start = lowerCase(text.substr(0, 8));
    if (!start.starts_with("<color=") && start != "</color>") return 0;
    const std::size_t end = text.find('>');
    return end == text.npos ? 0 : end + 1;
}

std::size_t letterLength(std::string_view text) {
    const auto continuesLetter = [](char byte) { return (byte & 0xc0) == 0x80; };
    return std::find_if_not(text.begin() + 1, text.end(), continuesLetter) - text.begin();
}

std::vector<TextPiece> piecesOf(std::string_view text) {
    std::vector<TextPiece> pieces;
    while (!text.empty()) {
        const std::size_t tag = tagLength(text);
        pieces.push_back({std::string(text.substr(0, tag > 0 ? tag : letterLength(text))), tag > 0});
        text.remove_prefix(pieces.back().text.size());
    }
    return pieces;
}

std::string typedSoFar(const std::vector<TextPiece>& pieces, float progress) {
    int letters = roundToInt(progress * std::ranges::count(pieces, false, &TextPiece::isTag));
    std::string text;
    for (const TextPiece& piece : pieces) {
        if (piece.isTag || letters-- > 0) text += piece.text;
    }
    return text;
}

}  // namespace

Tween color(Ref<Visual> visual, const Color& to, float seconds) {
    return value(*visual, visual->color, to, seconds);
}

Tween opacity(Ref<Visual> visual, float to, float seconds) {
    return value(*visual, visual->color.a, to, seconds);
}

Tween opacity(Ref<CanvasGroup> group, float to, float seconds) {
    return value(*group, group->opacity, to, seconds);
}

Tween fill(Ref<Image> image, float to, float seconds) {
    return value(*image, image->fill, to, seconds);
}

Tween type(Ref<Label> label, std::string text, float seconds) {
    const auto step = [label, pieces = piecesOf(text)](float progress) { label->text = typedSoFar(pieces, progress); };
    return drive(*label, seconds, step).ease(Ease::Linear);
}

}  // namespace engine::tween
