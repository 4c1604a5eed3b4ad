#include "engine/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <array>
#include <future>
#include <map>
#include <set>
#include <span>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/audio/synthesis.h"
#include "engine/base/log.h"
#include "engine/game.h"
#include "engine/scene/clock.h"

namespace engine {

namespace {

constexpr int kChannelCount = 48;
constexpr int kBufferSamples = 1024;
constexpr int kStopFadeMs = 60;  ///< A sound that is cut off dead clicks.
/// Seconds. Copies of a sound that start closer together only make it louder, so they are heard as one.
constexpr double kSameMoment = 0.03;

/// The sound library of Linux prints its own errors when it finds no card. It is loaded by SDL at run time, so it is
/// told through its loader to keep them: our one warning says it all.
void ignoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

void hushTheSoundLibrary() {
    using SetHandler = int (*)(decltype(&ignoreSoundLibraryError));
    static void* const library = dlopen("libasound.so.2", RTLD_LAZY);
    if (!library) return;
    if (const auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
        set(ignoreSoundLibraryError);
    }
}

/// Bends what a busy fight piles up above the knee, where it would otherwise crack against the limit.
void softenPeaks(void*, Uint8* stream, int bytes) {
    constexpr float kKnee = 0.6f;
    for (float& sample : std::span(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float))) {
        const float excess = std::abs(sample) - kKnee;
        if (excess > 0) sample = std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
    }
}

int deviceVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// A sound's samples, made in the background.
class Rendering {
public:
    explicit Rendering(const Sound& sound) : pending_(std::async(std::launch::async, synthesise, sound.recipe())) {}

    /// Null until they are ready.
    Mix_Chunk* chunk() {
        if (pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            samples_ = pending_.get();
            chunk_.abuf = reinterpret_cast<Uint8*>(samples_.data());
            chunk_.alen = static_cast<Uint32>(samples_.size() * sizeof(float));
        }
        return chunk_.abuf ? &chunk_ : nullptr;
    }

private:
    std::future<Samples> pending_;
    Samples samples_;
    Mix_Chunk chunk_{.volume = MIX_MAX_VOLUME};
};

}  // namespace

/// The open device, and which voice each of its channels plays.
class SoundDevice::Channels {
public:
    Channels() {
        Mix_AllocateChannels(kChannelCount);
        Mix_SetPostMix(softenPeaks, nullptr);
    }

    ~Channels() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void follow(Mixer& mixer) {
        Mix_MasterVolume(deviceVolume(mixer.masterGain));
        const std::vector<Voice>& voices = mixer.voices();
        for (int channel = 0; channel < kChannelCount; ++channel) adjust(channel, voices);

        std::set<std::uint64_t> begun;
        for (const Voice& voice : voices) {
            if (begun_.contains(voice.id) || begin(voice)) begun.insert(voice.id);
        }
        begun_ = std::move(begun);
    }

private:
    void adjust(int channel, const std::vector<Voice>& voices) {
        Voice& voice = playing_[channel];
        if (voice.id == 0) return;
        if (std::ranges::find(voices, voice.id, &Voice::id) != voices.end()) {
            Mix_Volume(channel, deviceVolume(voice.source->heardVolume()));
            return;
        }
        // One that has run its time rings out, since the device is always a little behind the game.
        const bool stopped = service<Clock>().realNow() < voice.endsAt;
        // A channel at volume 0 refuses to fade.
        if (stopped && Mix_FadeOutChannel(channel, kStopFadeMs) == 0) Mix_HaltChannel(channel);
        voice = {};
    }

    /// False while it has to wait for its samples or for a free channel.
    bool begin(const Voice& voice) {
        if (isDoubled(voice)) return true;
        Mix_Chunk* chunk = renderings_.try_emplace(voice.sound.orNull(), *voice.sound).first->second.chunk();
        if (!chunk) return false;
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0) return !voice.loops;  // An effect that came late would be worse than none.

        Mix_Volume(channel, deviceVolume(voice.source->heardVolume()));
        Mix_PlayChannel(channel, chunk, voice.loops ? -1 : 0);
        playing_[channel] = voice;
        return true;
    }

    bool isDoubled(const Voice& voice) const {
        return !voice.loops && std::ranges::any_of(playing_, [&](const Voice& other) {
            return other.sound == voice.sound && std::abs(other.endsAt - voice.endsAt) < kSameMoment &&
                   other.source->heardVolume() >= voice.source->heardVolume();
        });
    }

    std::map<const Sound*, Rendering> renderings_;
    std::array<Voice, kChannelCount> playing_;
    std::set<std::uint64_t> begun_;  ///< The mixer's voices that have been dealt with.
};

SoundDevice::SoundDevice() {
    if (service<GameOptions>().mute) return;
    hushTheSoundLibrary();
    // No change of format is allowed: SDL converts our one channel of floats to whatever the hardware takes.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, kBufferSamples, nullptr, 0) == 0) {
        channels_ = std::make_unique<Channels>();
    } else {
        logWarning("No sound device ({}); the game runs silent.", SDL_GetError());
    }
}

SoundDevice::~SoundDevice() = default;

void SoundDevice::update() {
    if (channels_) channels_->follow(mixer());
}

void SoundDevice::setPaused(bool paused) {
    if (channels_) (paused ? Mix_Pause : Mix_Resume)(-1);
}

}  // namespace engine
