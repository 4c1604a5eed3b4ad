/*
 * Reads a phrase from text, word by word, into notes that are placed by step. The count of steps
 * so far is the start of each new note, and holding compares against it to find the notes that are
 * still sounding.
 */
#include "engine/audio/phrase.h"

#include <cmath>
#include <sstream>

#include "engine/base/text.h"
#include "engine/content/node.h"

namespace engine {

namespace {

constexpr float kSoftStrike = 0.45f;

/// Of a name such as "A4", "F#3" or "Bb2".
std::optional<float> frequencyOf(std::string_view name) {
    // The position of a letter is its semitone above C, and the spaces stand for the black keys: E
    // is at 4, F at 5, A at 9.
    constexpr std::string_view kSemitones = "C D EF G A B";
    constexpr int kSemitoneOfA4 = 4 * 12 + 9;

    if (name.size() < 2 || kSemitones.find(name.front()) == std::string_view::npos) return {};
    // What lies between the letter and the last character, which is the octave; so an octave has
    // exactly one digit.
    const std::string_view accidental = name.substr(1, name.size() - 2);
    const std::optional<int> octave = parseInt(name.substr(name.size() - 1));
    if (!octave || !(accidental.empty() || accidental == "#" || accidental == "b")) return {};

    const int semitone =
        *octave * 12 + static_cast<int>(kSemitones.find(name.front())) + (accidental == "#") - (accidental == "b");
    // F#3 is 3 * 12 + 5 + 1 = 42, which is 15 semitones below A4 at 57: 440 * 2^(-15/12) is about
    // 185 Hz.
    return 440 * std::exp2(static_cast<float>(semitone - kSemitoneOfA4) / 12);
}

void holdLastNotes(Phrase& phrase) {
    for (Phrase::Note& note : phrase.notes) {
        // Only notes that reach up to the current step grow, which takes in a whole chord. In "C4
        // . -" the note ended at step 1 and the hold comes at step 2, so it stays a rest.
        if (note.start + note.length == phrase.steps) ++note.length;
    }
}

void addChord(Phrase& phrase, const std::string& chord, const Node& node) {
    for (const std::string& name : split(chord, '+')) {
        const std::optional<float> frequency = frequencyOf(name);
        if (!frequency) node.reject("expected a note such as F#3, or one of - . x o |, but found \"" + chord + "\"");
        // The step count moves on only after the whole word, so the notes of a chord share their
        // start.
        phrase.notes.push_back({.start = phrase.steps, .frequency = *frequency});
    }
}

}  // namespace

Phrase Phrase::fromContent(const Node& node) {
    Phrase phrase;
    std::istringstream words(node.text());
    for (std::string word; words >> word;) {
        // Skips the count below too, so a bar line takes no time.
        if (word == "|") continue;
        if (word == "-") {
            holdLastNotes(phrase);
        } else if (word == "x" || word == "o") {
            phrase.notes.push_back({.start = phrase.steps, .level = word == "x" ? 1 : kSoftStrike});
        } else if (word != ".") {
            addChord(phrase, word, node);
        }
        ++phrase.steps;
    }
    return phrase;
}

}  // namespace engine
