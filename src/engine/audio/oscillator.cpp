/*
 * Renders one sounding of a layer into samples. Each sample runs from the oscillator through the
 * optional low pass, high pass and overdrive, and is then scaled by level, envelope and tremolo.
 * Oscillator and filters carry state from one sample to the next, so samples must be made in
 * order, and each needs its tune() before its first use.
 */
#include "engine/audio/oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
// Kept below half the sample rate, where pitches would fold back and the filter's tangent would
// grow without bound.
constexpr float kHighestFrequency = 0.45f * kSampleRate;
/// Sweeps and vibrato are worked out anew after this many samples: too often to hear, and far cheaper than always.
constexpr std::size_t kControlPeriod = 16;

/// A repeating wave, or noise.
class Oscillator {
public:
    Oscillator(SoundLayer::Wave wave, Random& noise) : wave_(wave), noise_(noise) {}

    void tune(float frequency) { step_ = std::min(frequency, kHighestFrequency) / kSampleRate; }

    float next() {
        // A step is at most 0.45 of a turn and the phase is below 1, so taking off a single turn
        // is enough to wrap it.
        phase_ = wrapped(phase_ + step_);
        switch (wave_) {
            case SoundLayer::Wave::Sine:
                return std::sin(kTurn * phase_);
            case SoundLayer::Wave::Triangle:
                // The quarter turn of offset makes it start at 0 and rise like the sine: phase 0
                // gives 0, 0.25 gives 1 and 0.75 gives -1.
                return 1 - 4 * std::abs(wrapped(phase_ + 0.25f) - 0.5f);
            case SoundLayer::Wave::Square:
                // Two saws half a turn apart differ by a constant: at phase 0.25 it is 0.5 - -0.5
                // = 1, at 0.75 it is -1. Both jumps are thus rounded by saw() too.
                return saw(wrapped(phase_ + 0.5f)) - saw(phase_);
            case SoundLayer::Wave::Saw:
                return saw(phase_);
            case SoundLayer::Wave::Noise:
                break;
        }
        return noise_.between(-1, 1);
    }

private:
    static float wrapped(float phase) { return phase < 1 ? phase : phase - 1; }

    /// Its jump is rounded over two samples; a sharp one would whistle with false overtones.
    float saw(float phase) const {
        // Only the samples within one step of the jump are changed. With a step of 0.1, phase 0.05
        // gives -0.9 + 0.25 = -0.65, and phase 0.95 gives 0.9 - 0.25 = 0.65. The step must not be
        // 0, as it divides here.
        const float after = std::max(0.0f, 1 - phase / step_);
        const float before = std::max(0.0f, 1 - (1 - phase) / step_);
        return 2 * phase - 1 + after * after - before * before;
    }

    SoundLayer::Wave wave_;
    Random& noise_;
    float phase_ = 0;
    float step_ = 0;
};

/// A two-pole state-variable filter, which stays stable while its cut-off sweeps.
class Filter {
public:
    struct Output {
        float low, high;
    };

    // Resonance 0 gives a damping of √2, the flattest response without a peak. Toward 1 the
    // damping nears 0 and the filter rings ever longer.
    explicit Filter(float resonance) : damping_(std::numbers::sqrt2_v<float> * (1 - resonance)) {}

    void tune(float cutOff) { gain_ = std::tan(kTurn / 2 * std::min(cutOff, kHighestFrequency) / kSampleRate); }

    Output pass(float input) {
        // Solves high + damping * band + low = input for this very sample, with the two stored
        // states standing for the past. Using the previous sample's outputs instead would cost the
        // stability at high cut-offs.
        const float high = (input - (damping_ + gain_) * band_ - low_) / (1 + gain_ * (damping_ + gain_));
        const float band = gain_ * high + band_;
        const float low = gain_ * band + low_;
        band_ = gain_ * high + band;
        low_ = gain_ * band + low;
        return {low, high};
    }

private:
    float damping_;
    float gain_ = 0;
    float band_ = 0;
    float low_ = 0;
};

/// The decay is a cube: it falls like a struck thing, and still reaches true silence.
float envelope(const SoundLayer& layer, float time, float length) {
    // Stays at 1 until only the decay is left, so the hold needs no case of its own. Halfway
    // through the decay it is 0.5, and its cube 0.125.
    const float left = std::clamp((length - time) / layer.decay, 0.0f, 1.0f);
    return std::min(time / layer.attack, 1.0f) * left * left * left;
}

float swing(const Wobble& wobble, float time) {
    return wobble.depth == 0 ? 1 : 1 + wobble.depth * std::sin(kTurn * wobble.rate * time);
}

}  // namespace

Samples renderLayer(const SoundLayer& layer, float noteFrequency, float noteLength, Random& noise) {
    const float length = layer.length(noteLength);
    Oscillator oscillator(layer.wave, noise);
    Filter lowPass(layer.resonance);
    Filter highPass(0);

    Samples samples(sampleCount(length));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        // True for the first sample as well, so everything is tuned before it is used.
        if (i % kControlPeriod == 0) {
            // A note of 440 Hz with a pitch of 2 sounds at 880 Hz; a drum's frequency of 1 leaves
            // the pitch as plain Hz.
            oscillator.tune(noteFrequency * layer.pitch.at(time / length) * swing(layer.vibrato, time));
            lowPass.tune(layer.lowPass.at(time / length));
            highPass.tune(layer.highPass.at(time / length));
        }
        float sample = oscillator.next();
        if (layer.lowPass) sample = lowPass.pass(sample).low;
        if (layer.highPass) sample = highPass.pass(sample).high;
        // The tangent keeps the result between -1 and 1 however hard the drive, so level and
        // envelope must come after it.
        if (layer.drive > 0) sample = std::tanh(sample * layer.drive);
        samples[i] = sample * layer.level * envelope(layer, time, length) * swing(layer.tremolo, time);
    }
    return samples;
}

}  // namespace engine
