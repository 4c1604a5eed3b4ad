#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// sRGB with straight opacity, each from 0 to 1. Content writes a palette name or "#rrggbb", with an optional
/// opacity after a space: `ink 0.6`.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> fromHex(std::string_view text);

    Color withOpacity(float opacity) const { return {r, g, b, opacity}; }

    bool operator==(const Color&) const = default;
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace engine
