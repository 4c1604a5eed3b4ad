#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// One character of a label, and the colour that a tag gave it.
struct Letter {
    char32_t code;
    std::optional<Color> color;
};

/// Decodes UTF-8 and applies colour tags. A tag need not be closed, so a text that is being typed out reads well;
/// anything else in angle brackets is plain text.
std::vector<Letter> lettersOf(std::string_view text);
/// The text up to the end of that many letters, which cuts no tag and no character in two.
std::string_view firstLetters(std::string_view text, int count);

/// Whether this byte of UTF-8 continues a character.
inline bool continuesLetter(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace engine
