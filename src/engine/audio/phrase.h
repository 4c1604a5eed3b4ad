#pragma once

#include <vector>

namespace engine {

class Node;

/// A run of notes, written one step at a time: "C4 - E4+G4 . | x". A name starts a note, "+" makes a chord, "-" holds
/// on, "." rests, "x" and the softer "o" strike a drum, and "|" is only for the eye.
struct Phrase {
    struct Note {
        int start = 0;        ///< Steps.
        int length = 1;       ///< Steps.
        float frequency = 1;  ///< Hz. A drum's is 1, which leaves its layers at their own pitch.
        float level = 1;
    };

    std::vector<Note> notes;
    int steps = 0;

    static Phrase fromContent(const Node& node);
};

}  // namespace engine
