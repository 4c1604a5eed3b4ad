/*
 * Damages a text one to a few times in a row. Each step draws a place and a kind of damage, and
 * the tables supply extreme numbers and scraps of syntax. All choices come from the Random passed
 * in, so the same seed and text give the same result.
 */
#include "fuzz/mutation.h"

#include <array>

namespace fuzz {
namespace {

constexpr std::array kNumbers{"0", "-1", "1e30", "-1e30", "1e-30", "2147483647", "-2147483648", "99999", "nan"};
constexpr std::array kTokens{"_",  "-",    ",",       "\n",       "\"", "\\", "[",        "]",
                             "{",  "}",    ": ",      "$",        "${", "^",  "../",      "&a ",
                             "*a", "none", "<color=", "</color>", ">",  "#",  "\xe4\xb8", "\xff"};
constexpr int kLongestStretch = 24;

template <class Table>
const char* anyOf(const Table& table, engine::Random& random) {
    // The index stays inside the table only because whole() leaves out its upper bound.
    return table[random.whole(0, static_cast<int>(table.size()))];
}

// From index 0, "x: 12.5" may become "x: 1e30". A start inside a number keeps the digits before
// it, and a minus sign is kept too. A number that ends the text is replaced up to the end.
void replaceNextNumber(std::string& text, std::size_t from, engine::Random& random) {
    const std::size_t first = text.find_first_of("0123456789", from);
    if (first != std::string::npos) {
        text.replace(first, text.find_first_not_of("0123456789.", first) - first, anyOf(kNumbers, random));
    }
}

}  // namespace

std::string mutated(std::string text, engine::Random& random) {
    for (int left = random.whole(1, 4); left > 0; --left) {
        const std::size_t at = random.whole(0, static_cast<int>(text.size()));
        const std::size_t stretch = random.whole(1, kLongestStretch);
        // Draws 5 to 7 fall to the default, which makes numbers the likeliest target.
        switch (random.whole(0, 8)) {
            case 0:
                text.replace(at, 1, 1, static_cast<char>(random.next()));
                break;
            case 1:
                text.erase(at, stretch);
                break;
            case 2:
                text.insert(at, text.substr(at, stretch));
                break;
            case 3:
                text.insert(at, anyOf(kTokens, random));
                break;
            case 4:
                text.resize(at);
                break;
            default:
                replaceNextNumber(text, at, random);
        }
    }
    return text;
}

}  // namespace fuzz
