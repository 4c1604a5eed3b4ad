#include "engine/base/text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class T>
std::optional<T> parseNumber(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return value;
}

}  // namespace

List<std::string> split(std::string_view text, char separator) {
    List<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n";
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
    return fmt::format("{:.7g}", value == 0 ? 0.0f : value);
}

std::string fixedText(float value, int decimals, int wholeDigits) {
    if (!std::isfinite(value)) return floatText(value);
    // Scaling in float makes 0.35 the half that it was written as, although the stored value lies just below.
    const float unit = std::pow(10.0f, static_cast<float>(decimals));
    const double size = std::round(static_cast<double>(std::abs(value) * unit)) / unit;
    const int width = wholeDigits + (decimals > 0 ? decimals + 1 : 0);
    return fmt::format("{}{:0{}.{}f}", value < 0 && size > 0 ? "-" : "", size, width, decimals);
}

}  // namespace engine
