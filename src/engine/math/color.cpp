/*
 * Parses hex colours into channels from 0 to 1, returning nothing for any malformed text.
 */
#include "engine/math/color.h"

#include <array>
#include <charconv>

namespace engine {

std::optional<Color> Color::fromHex(std::string_view text) {
    if (!text.starts_with('#')) return {};
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return {};

    const std::size_t digits = text.size() == 3 ? 1 : 2;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return {};
        // One digit is divided by 15, two by 255, so "#f80" gives 1, 8/15 and 0. Without alpha
        // digits the fourth channel stays 1.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15 : 255);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
