/*
 * Splits tagged UTF-8 text into letters with colours, or cuts it after a number of letters. Both
 * functions take tags and characters off the front of a view with the same helpers, so they agree
 * on what counts as a letter. Open colours form a stack, whose last entry applies.
 */
#include "engine/canvas/rich_text.h"

#include <bit>

#include "engine/base/text.h"
#include "engine/content/content.h"

namespace engine {
namespace {

constexpr std::string_view kOpeningTag = "<color=";
constexpr std::string_view kClosingTag = "</color>";

// A palette entry goes before a hex reading. The name arrives in lower case, as `takeTag` lowers
// the whole tag.
std::optional<Color> colorNamed(std::string_view name) {
    const auto& palette = content().palette();
    const auto found = palette.find(name);
    return found != palette.end() ? found->second : Color::fromHex(name);
}

/// Takes a colour tag off the front of `text`, if there is one.
bool takeTag(std::string_view& text, std::vector<std::optional<Color>>& colors) {
    const std::size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) return false;
    const std::string tag = lowerCase(text.substr(0, end + 1));
    if (tag.starts_with(kOpeningTag)) {
        // In `<color=red>` the opening takes 7 characters and `>` is at 10, so 3 characters from 7
        // on are the name.
        colors.push_back(colorNamed(tag.substr(kOpeningTag.size(), end - kOpeningTag.size())));
    } else if (tag != kClosingTag) {
        return false;
    } else if (!colors.empty()) {
        // A closing tag with no open colour is still taken off the text, but changes nothing.
        colors.pop_back();
    }
    text.remove_prefix(tag.size());
    return true;
}

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The mask drops the length bits of the lead byte: 0xC3 leaves 3, and a following 0xA9 makes 3
    // << 6 | 0x29 = 0xE9. An ASCII byte stays whole.
    char32_t code = lead & (0xFFu >> std::countl_one(lead));
    for (text.remove_prefix(1); !text.empty() && continuesLetter(text.front()); text.remove_prefix(1)) {
        code = code << 6 | (text.front() & 0x3F);
    }
    return code;
}

}  // namespace

std::vector<Letter> lettersOf(std::string_view text) {
    std::vector<Letter> letters;
    std::vector<std::optional<Color>> colors;
    while (!text.empty()) {
        if (takeTag(text, colors)) continue;
        letters.push_back({takeCharacter(text), colors.empty() ? std::nullopt : colors.back()});
    }
    return letters;
}

std::string_view firstLetters(std::string_view text, int count) {
    std::string_view rest = text;
    std::vector<std::optional<Color>> colors;
    while (!rest.empty() && count > 0) {
        if (takeTag(rest, colors)) continue;
        takeCharacter(rest);
        --count;
    }
    // Tags before the last counted letter stay and those after it go: one letter of
    // `<color=red>ab</color>` gives `<color=red>a`.
    return text.substr(0, text.size() - rest.size());
}

}  // namespace engine
