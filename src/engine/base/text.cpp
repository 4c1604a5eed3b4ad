/*
 * Cuts up, checks and converts text. The parsers trim first, then return nothing unless all that
 * remains is one value. The formatters go the other way and never put a minus sign before a zero.
 * Letter case and spaces are judged by ASCII alone, so other characters pass through unchanged.
 */
#include "engine/base/text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class T>
std::optional<T> parseNumber(std::string_view text) {
    text = trimmed(text);
    // from_chars accepts a minus but no plus. "+5" is read as 5, while "+-5" keeps its plus and so
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check turns down "12x", and an int written "12.5". The last one is for floats, as
    // from_chars also reads "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return value;
}

/// The length of the well-formed character that starts `text`, or 0 when none does.
std::size_t characterLength(std::string_view text) {
    // The text must not be empty, as its first byte is read at once.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // Of the bytes after the lead, the second is the narrowest: it rules out overlong forms, surrogates and anything
    // beyond U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    // Leads that match no range keep length 0: 80 to BF only continue a character, C0 and C1 could
    // only start overlong forms, and F5 upwards lies beyond Unicode.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    }
    // The size is compared before byte(1) is read, so a character cut off by the end of the text
    // counts as malformed.
    if (length == 0 || text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

}  // namespace

std::optional<int> lineNotInUtf8(std::string_view text) {
    int line = 1;
    for (std::size_t at = 0; at < text.size();) {
        // Content is nearly all ASCII, which needs no more than a look at each byte.
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            line += byte == '\n';
            ++at;
            continue;
        }
        const std::size_t length = characterLength(text.substr(at));
        if (length == 0) return line;
        at += length;
    }
    return {};
}

List<std::string> split(std::string_view text, char separator) {
    List<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        // Without a further separator, end is npos and the piece is all that is left. Empty text
        // thus gives one empty piece.
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n";
    // In blank text nothing is found: min() then removes it all, and below npos + 1 makes a length
    // of 0.
    text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
    return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::optional<int> parseInt(std::string_view text) {
    return parseNumber<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parseNumber<float>(text);
}

std::optional<bool> parseBool(std::string_view text) {
    const std::string word = lowerCase(trimmed(text));
    if (word != "true" && word != "false") return {};
    return word == "true";
}

std::string floatText(float value) {
    // Negative zero equals 0 too, so it is written "0" and not "-0".
    return fmt::format("{:.7g}", value == 0 ? 0.0f : value);
}

std::string fixedText(float value, int decimals, int wholeDigits) {
    if (!std::isfinite(value)) return floatText(value);
    // Scaling in float makes 0.35 the half that it was written as, although the stored value lies just below.
    const float unit = std::pow(10.0f, static_cast<float>(decimals));
    const double size = std::round(static_cast<double>(std::abs(value) * unit)) / unit;
    // The width takes in the point and decimals: 3.5 with one decimal and two whole digits has
    // width 4 and reads "03.5".
    const int width = wholeDigits + (decimals > 0 ? decimals + 1 : 0);
    // The sign depends on the rounded size, so -0.04 to one decimal is "0.0". It stands outside
    // the padding: -3 with two whole digits is "-03".
    return fmt::format("{}{:0{}.{}f}", value < 0 && size > 0 ? "-" : "", size, width, decimals);
}

}  // namespace engine
