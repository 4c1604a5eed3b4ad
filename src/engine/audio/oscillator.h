#pragma once

#include <vector>

#include "engine/audio/recipe.h"
#include "engine/math/random.h"

namespace engine {

inline constexpr int kSampleRate = 44100;

/// One channel at kSampleRate, from -1 to 1.
using Samples = std::vector<float>;

inline std::size_t sampleCount(float seconds) {
    return static_cast<std::size_t>(static_cast<double>(seconds) * kSampleRate + 0.5);
}

/// One sounding of a layer, under a note of that frequency and that many seconds.
Samples renderLayer(const SoundLayer& layer, float noteFrequency, float noteLength, Random& noise);

}  // namespace engine
