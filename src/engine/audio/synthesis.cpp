/*
 * Renders a recipe by adding everything into one buffer of the recipe's length. The effect's
 * layers go in first, then each track, which is rendered once with its own echo and repeated to
 * fill the recipe. The echo over the whole comes next and the scaling last, so that the echo
 * counts towards the peak. Adding past the end wraps round, so no step lengthens the buffer.
 */
#include "engine/audio/synthesis.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Never empty, however short.
Samples silence(float seconds) {
    return Samples(std::max<std::size_t>(sampleCount(seconds), 1));
}

/// What runs past the end comes in again at the start, which is why a tune loops without a seam.
void mixInto(Samples& mix, const Samples& part, float startSeconds, float level) {
    // The remainder needs a mix that is not empty, which silence() ensures. In a mix of 100
    // samples, a start at 250 lands on 50.
    std::size_t at = sampleCount(startSeconds) % mix.size();
    for (const float sample : part) {
        mix[at] += sample * level;
        if (++at == mix.size()) at = 0;
    }
}

void addEcho(Samples& mix, const Echo& echo) {
    // The repeats are taken from a copy, or each would also echo the ones before it. A feedback of
    // 0.5 gives levels of 0.5, 0.25 and 0.125 after one, two and three delays.
    const Samples dry = mix;
    for (int repeat = 1; repeat <= echo.repeats(); ++repeat) {
        const float count = static_cast<float>(repeat);
        mixInto(mix, dry, count * echo.delay, std::pow(echo.feedback, count));
    }
}

/// Sounds the layers together, as one note. An effect is a single drum stroke.
class Player {
public:
    Player(const List<SoundLayer>& layers, Samples& mix) : layers_(layers), mix_(mix) {}

    void play(const Phrase::Note& note, float startSeconds, float lengthSeconds) {
        for (const SoundLayer& layer : layers_) {
            for (int i = 0; i < layer.times; ++i) {
                const float start = startSeconds + layer.start + static_cast<float>(i) * layer.every;
                mixInto(mix_, renderLayer(layer, note.frequency, lengthSeconds, noise_), start, note.level);
            }
        }
    }

private:
    const List<SoundLayer>& layers_;
    Samples& mix_;
    Random noise_;
};

/// Once through the track's order.
Samples renderTrack(const TuneTrack& track, float secondsPerBeat) {
    const auto seconds = [&](int steps) { return static_cast<float>(steps) * track.step * secondsPerBeat; };
    Samples part = silence(track.beats() * secondsPerBeat);
    Player player(track.instrument, part);
    int phraseStart = 0;
    for (const std::string& name : track.order) {
        const Phrase& phrase = track.phrases.at(name);
        for (const Phrase::Note& note : phrase.notes) {
            player.play(note, seconds(phraseStart + note.start), seconds(note.length));
        }
        // Counted in steps: after phrases of 16 and 8 steps, the next begins at step 24.
        phraseStart += phrase.steps;
    }
    addEcho(part, track.echo);
    return part;
}

void addTrack(Samples& mix, const TuneTrack& track, const Recipe& recipe) {
    const Samples part = renderTrack(track, recipe.secondsPerBeat());
    // A track of 8 beats in a recipe of 32 is laid down 4 times.
    const long rounds = std::lround(recipe.beats() / track.beats());
    for (long round = 0; round < rounds; ++round) {
        mixInto(mix, part, static_cast<float>(round) * track.beats() * recipe.secondsPerBeat(), track.level);
    }
}

void scaleToPeak(Samples& mix, float peak) {
    float loudest = 0;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    // A silent mix stays as it is, since dividing by its peak of zero would fill it with NaN.
    if (loudest == 0) return;
    for (float& sample : mix) sample *= peak / loudest;
}

}  // namespace

Samples synthesise(const Recipe& recipe) {
    Samples mix = silence(recipe.length());
    Player(recipe.layers, mix).play({}, 0, 0);
    for (const TuneTrack& track : recipe.tracks) addTrack(mix, track, recipe);
    addEcho(mix, recipe.echo);
    scaleToPeak(mix, recipe.peak);
    return mix;
}

}  // namespace engine
