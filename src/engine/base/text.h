#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/list.h"

namespace engine {

/// The pieces between separators, empty ones too: "a--b" gives three.
List<std::string> split(std::string_view text, char separator);
std::string_view trimmed(std::string_view text);
std::string lowerCase(std::string_view text);
/// The line, from 1, where the text first breaks the rules of UTF-8, or nothing if it keeps them throughout.
std::optional<int> lineNotInUtf8(std::string_view text);

// The whole text must be the value, apart from spaces round it. Numbers may carry a sign, and must fit and be finite.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<bool> parseBool(std::string_view text);  ///< "true" or "false" in any letter case.

/// At most seven significant digits, without trailing zeros.
std::string floatText(float value);
/// The formats "0", "00" and "0.0": halves round away from zero, and the whole part is padded to `wholeDigits`.
std::string fixedText(float value, int decimals = 0, int wholeDigits = 1);

}  // namespace engine
