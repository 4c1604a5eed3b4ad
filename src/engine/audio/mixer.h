#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/base/services.h"
#include "engine/content/asset.h"

namespace engine {

class SoundSource;

/// One playing of a sound.
struct Voice {
    std::uint64_t id = 0;  ///< Counts up from 1.
    Ref<SoundSource> source;
    Asset<Sound> sound;
    bool loops = false;
    double endsAt = 0;  ///< Real seconds of the run; infinity for a loop.
};

/// What is playing and how loud: the same with and without a sound device, which only follows it.
class Mixer {
public:
    float masterGain = 1;  ///< Above all sources; 0 mutes.

    /// The voices that have not ended, the oldest first.
    const std::vector<Voice>& voices();
    /// How loud the loudest playing of that sound is now: volumeOf("sounds/click"). 0 if it cannot be heard.
    float volumeOf(std::string_view path);
    /// The paths of the sounds that can be heard now, one for each voice, the oldest first.
    std::vector<std::string> audible();

private:
    friend class SoundSource;

    std::uint64_t start(SoundSource& source, Asset<Sound> sound, bool loops);
    void stop(std::uint64_t voice);
    void stopAllOf(const SoundSource& source);
    float volumeOf(const Voice& voice) const;
    void dropEnded();

    std::vector<Voice> voices_;
    std::uint64_t lastId_ = 0;
};

inline Mixer& mixer() {
    return service<Mixer>();
}

}  // namespace engine
