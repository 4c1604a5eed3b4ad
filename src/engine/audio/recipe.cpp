/*
 * Reads and checks the description of a sound and works out how long it lasts. The checks keep out
 * values that the arithmetic here and in rendering cannot take, such as a zero divisor or a
 * logarithm of 0. Lengths build up from the parts: a phrase's steps give a track's beats, the
 * longest track gives the tune's, and the tempo turns these into seconds; an effect ends with its
 * last layer and echo.
 */
#include "engine/audio/recipe.h"

#include <cmath>

#include "engine/content/description.h"

namespace engine {

namespace {

constexpr float kFaintestEcho = 0.02f;
constexpr float kLongestSound = 300;  ///< Seconds.

bool isShare(float value) {
    return value >= 0 && value < 1;
}

bool tracksFitTune(const Recipe& recipe) {
    return std::ranges::all_of(recipe.tracks, [&](const TuneTrack& track) {
        // The remainder is taken to the nearest multiple, so a rounding error on either side stays
        // near 0. A track of 4 beats fits into 8; one of 3 leaves -1 and is refused.
        return std::abs(std::remainder(recipe.beats(), track.beats())) < 0.001f;
    });
}

}  // namespace

Sweep Sweep::fromContent(const Node& node) {
    const auto ends = node.oneOrMany();
    if (ends.empty() || ends.size() > 2) node.reject("expected a frequency or [from, to]");
    // For a single number both ends are the same entry, which makes a constant sweep.
    const Sweep sweep{ends.front()->number(), ends.back()->number()};
    if (sweep.from <= 0 || sweep.to <= 0) node.reject("expected frequencies above 0");
    return sweep;
}

float Sweep::at(float progress) const {
    // Equal ratios in equal times: from 200 to 800 Hz it is at 400 halfway. The first case also
    // keeps an unset sweep, 0 to 0, from dividing by zero.
    return from == to ? from : from * std::pow(to / from, progress);
}

void Wobble::describe(Description<Wobble>& d) {
    SETTINGS(d, rate, depth);
    // Below 1, the factor 1 + depth * sine stays above 0, so neither pitch nor level can turn
    // negative.
    d.expects("a depth from 0 to below 1", [](const Wobble& wobble) { return isShare(wobble.depth); });
}

void SoundLayer::describe(Description<SoundLayer>& d) {
    SETTINGS(d, wave, pitch, level, start, attack, hold, held, decay, lowPass, highPass, resonance, drive, vibrato,
             tremolo, times, every);
    d.expects("an attack and a decay above 0", [](const SoundLayer& l) { return l.attack > 0 && l.decay > 0; });
    d.expects("no negative time", [](const SoundLayer& l) { return l.start >= 0 && l.hold >= 0 && l.every >= 0; });
    d.expects("`times` of at least 1", [](const SoundLayer& l) { return l.times >= 1; });
    d.expects("a resonance from 0 to below 1", [](const SoundLayer& l) { return isShare(l.resonance); });
}

float SoundLayer::length(float noteLength) const {
    // The decay follows the end of the note. An attack of 0.002, no hold and a decay of 0.1 under
    // a held note of 0.5 seconds last 0.6; unless it is held, the note's length does not matter.
    return std::max(attack + hold, held ? noteLength : 0) + decay;
}

void Echo::describe(Description<Echo>& d) {
    SETTINGS(d, delay, feedback);
    d.expects("a delay above 0 and a feedback from 0 to below 1",
              [](const Echo& echo) { return echo.delay > 0 && isShare(echo.feedback); });
}

int Echo::repeats() const {
    // Solves feedback^n = 0.02 for n and rounds down: a feedback of 0.5 gives 5.6, so 5 repeats,
    // the last at about 0.03. A feedback of 0 has no logarithm, and 1 would divide by zero.
    return feedback > 0 ? static_cast<int>(std::log(kFaintestEcho) / std::log(feedback)) : 0;
}

void TuneTrack::describe(Description<TuneTrack>& d) {
    SETTINGS(d, instrument, level, step, echo, phrases, order);
    d.expects("an order that names only the track's phrases", [](const TuneTrack& track) {
        return std::ranges::all_of(track.order, [&](const std::string& name) { return track.phrases.contains(name); });
    });
    d.expects("an order, and a step above 0", [](const TuneTrack& track) { return track.beats() > 0; });
}

float TuneTrack::beats() const {
    int steps = 0;
    // at() throws for a name that has no phrase, so the order must have been checked before the
    // beats are trusted.
    for (const std::string& name : order) steps += phrases.at(name).steps;
    return static_cast<float>(steps) * step;
}

void Recipe::describe(Description<Recipe>& d) {
    SETTINGS(d, peak, layers, echo, tempo, tracks);
    // Exactly one of the two: the description is refused when both are empty or both are filled.
    d.expects("either layers or tracks", [](const Recipe& r) { return r.layers.empty() != r.tracks.empty(); });
    d.expects("a peak above 0 and at most 1", [](const Recipe& r) { return r.peak > 0 && r.peak <= 1; });
    d.expects("a length of up to five minutes",
              [](const Recipe& r) { return r.length() > 0 && r.length() <= kLongestSound; });
    d.expects("each track to fit a whole number of times into the longest", tracksFitTune);
}

float Recipe::beats() const {
    float longest = 0;
    for (const TuneTrack& track : tracks) longest = std::max(longest, track.beats());
    return longest;
}

float Recipe::length() const {
    // Echoes add nothing to a tune: 16 beats at a tempo of 120 last exactly 8 seconds, so that the
    // loop keeps the beat.
    if (!tracks.empty()) return beats() * secondsPerBeat();
    float end = 0;
    for (const SoundLayer& layer : layers) {
        // The end of the layer's last sounding: 3 times, 0.2 seconds apart and 0.1 long, end at
        // 0.5. There is no note here, hence the 0.
        end = std::max(end, layer.start + static_cast<float>(layer.times - 1) * layer.every + layer.length(0));
    }
    return end + static_cast<float>(echo.repeats()) * echo.delay;
}

}  // namespace engine
