/*
 * Plays an object's sounds through the run's mixer. The mixer holds the voices, while the
 * component keeps just the number of its clip's voice, so that playing the clip again replaces
 * that voice and leaves one-off sounds running. Starting any sound requires the source to be live.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/mixer.h"
#include "engine/camera/camera.h"
#include "engine/scene/scene.h"

namespace engine {

void SoundSource::describe(Description<SoundSource>& d) {
    SETTINGS(d, clip, loop, playOnEnable, volume, range);
    OPERATIONS(d, play, stop);
}

void SoundSource::onEnable() {
    if (playOnEnable) play();
}

void SoundSource::play() {
    mixer().stop(clipVoice_);
    if (clip && live()) clipVoice_ = mixer().start(*this, clip, loop);
}

void SoundSource::playOnce(Asset<Sound> sound) {
    if (sound && live()) mixer().start(*this, sound, false);
}

void SoundSource::stop() {
    mixer().stopAllOf(*this);
}

bool SoundSource::isPlaying() const {
    return std::ranges::any_of(mixer().voices(), [&](const Voice& voice) { return voice.source.orNull() == this; });
}

// Without a range or a main camera the volume is not faded. At distance 5 of a range of 10, a
// quarter of it is heard.
float SoundSource::heardVolume() const {
    const float level = std::clamp(volume, 0.0f, 1.0f);
    const Ref<Camera> listener = range > 0 ? mainCamera() : nullptr;
    if (!listener) return level;
    // Squared, it drops quickly near by and trails off far away, as the ear expects.
    const float nearness = std::max(0.0f, 1 - object().distanceTo(listener->object()) / range);
    return level * nearness * nearness;
}

}  // namespace engine
