/*
 * Breaks text into lines and, if asked, tries ever smaller sizes until the block fits. Each
 * attempt takes lines off the front of the letters until none remain, so an empty text gives no
 * lines.
 */
#include "engine/render/canvas/text_block.h"

namespace engine {
namespace {

constexpr float kSmallestShare = 0.4f;  ///< Of the size asked for: any smaller could not be read.
constexpr char32_t kFirstIdeograph = 0x2E80;

/// Takes one line off the front of `letters`. It ends at a line feed, or after the last word that fits.
TextBlock::Line takeLine(std::span<const Letter>& letters, Typeface face, int room, Fonts& fonts) {
    TextBlock::Line line;
    // Zero means no break yet, so a word wider than the room runs on to the next break.
    std::size_t lastBreak = 0;
    std::size_t count = 0;
    for (; count < letters.size() && letters[count].code != '\n'; ++count) {
        const char32_t code = letters[count].code;
        if (code == ' ' || code >= kFirstIdeograph) lastBreak = count;
        line.letters.push_back({letters[count], line.width});
        line.width += fonts.advance(face, code, count + 1 < letters.size() ? letters[count + 1].code : ' ');
        if (line.width > room && lastBreak > 0) {
            // Goes back to the break. With advances of 10 and a room of 40, "ab cd" overflows at
            // d, and the line becomes "ab" with width 20.
            count = lastBreak;
            line.width = line.letters[count].x;
            line.letters.resize(count);
            break;
        }
    }
    // A space or line feed is swallowed, but an ideograph starts the next line. Either way
    // something is taken, so the loop in `layOut` ends.
    const bool dropsSeparator = count < letters.size() && letters[count].code < kFirstIdeograph;
    letters = letters.subspan(count + dropsSeparator);
    return line;
}

bool fits(const TextBlock& block, const TextBlock::Request& request) {
    // A single line is judged by its width alone.
    return block.width() <= request.width && (block.lines.size() < 2 || block.height() <= request.height);
}

}  // namespace

int TextBlock::width() const {
    int widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return widest;
}

TextBlock TextBlock::layOut(const Request& request, Fonts& fonts) {
    const std::vector<Letter> letters = lettersOf(request.text);
    const int room = request.wraps ? request.width : std::numeric_limits<int>::max();
    // Large sizes shrink in larger steps: 48 is followed by 45. The smallest size is returned even
    // if it does not fit.
    for (Typeface face = request.face;; face.size -= 1 + face.size / 24) {
        TextBlock block{face, {}};
        for (std::span rest(letters); !rest.empty();) block.lines.push_back(takeLine(rest, face, room, fonts));
        const bool smallest = face.size <= std::max(request.face.size * kSmallestShare, 2.0f);
        if (!request.shrinks || smallest || fits(block, request)) return block;
    }
}

}  // namespace engine
