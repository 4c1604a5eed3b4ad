/*
 * Keeps the list of playing voices by the clock alone: each gets its end time when it starts, and
 * ended ones are dropped when the list is next read or added to. New voices go to the back and
 * erasing keeps the order, so the list runs from oldest to newest.
 */
#include "engine/audio/mixer.h"

#include <limits>

#include "engine/audio/sound_source.h"
#include "engine/scene/clock.h"

namespace engine {

const std::vector<Voice>& Mixer::voices() {
    dropEnded();
    return voices_;
}

float Mixer::volumeOf(std::string_view path) {
    float loudest = 0;
    for (const Voice& voice : voices()) {
        if (voice.sound.path() == path) loudest = std::max(loudest, volumeOf(voice));
    }
    return loudest;
}

std::vector<std::string> Mixer::audible() {
    std::vector<std::string> paths;
    for (const Voice& voice : voices()) {
        if (volumeOf(voice) > 0) paths.push_back(voice.sound.path());
    }
    return paths;
}

std::uint64_t Mixer::start(SoundSource& source, Asset<Sound> sound, bool loops) {
    dropEnded();
    // An infinite length gives an infinite end time, so dropEnded() never removes a loop; it goes
    // only through stop() or stopAllOf().
    const double length = loops ? std::numeric_limits<double>::infinity() : sound->length();
    voices_.push_back({++lastId_, source, sound, loops, service<Clock>().realNow() + length});
    return lastId_;
}

void Mixer::stop(std::uint64_t voice) {
    std::erase_if(voices_, [&](const Voice& other) { return other.id == voice; });
}

void Mixer::stopAllOf(const SoundSource& source) {
    // Compares addresses, so other sources that play the same sound keep their voices.
    std::erase_if(voices_, [&](const Voice& voice) { return voice.source.orNull() == &source; });
}

float Mixer::volumeOf(const Voice& voice) const {
    return masterGain * voice.source->heardVolume();
}

void Mixer::dropEnded() {
    const double now = service<Clock>().realNow();
    std::erase_if(voices_, [&](const Voice& voice) { return voice.endsAt <= now; });
}

}  // namespace engine
