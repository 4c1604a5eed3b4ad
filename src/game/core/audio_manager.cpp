/*
 * Plays sounds through sources that sit on child objects of the manager. Music, buttons and plain
 * effects each have one lasting source, made in onCreate. A sound with an overlap class gets a
 * source of its own for half a second, and auList counts these so that frequent shots do not pile
 * up.
 */
#include "game/core/audio_manager.h"

#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "game/core/game_manager.h"

namespace BaseMonoManager {
namespace {

constexpr float kMusicVolume = 0.2f;
constexpr float kCappedSoundTime = 0.5f;

struct OverlapRule {
    int most;
    float volume;
};

// Class 2 lets four sounds overlap and drops a fifth; class 5 allows five, more quietly. Any class
// above 5 allows none and stays silent.
OverlapRule ruleOf(int overlapClass) {
    if (overlapClass < 5) return {4, 0.2f};
    return {overlapClass == 5 ? 5 : 0, 0.1f};
}

}  // namespace

void AudioManager::describe(Description<AudioManager>& d) {
    OPERATIONS(d, PlayBgAudio, PlayBtnAudio, AudioMute);
    // AudioPlayerEffect is overloaded, so the operation is bound to a wrapper with a single
    // signature.
    d.operation<&AudioManager::playEffect>("AudioPlayerEffect");
}

void AudioManager::onCreate() {
    BaseMonoManger::onCreate();
    // A manager that is not the instance stops here, without sources or music.
    if (!isInstance()) return;
    bgAduio = addSource("BgSource");
    bgAduio->loop = true;
    btnAduio = addSource("BtnSouces");
    effectAduio = addSource("EffectSouces");
    PlayBgAudio(SoundType::BG);
}

SoundSource& AudioManager::addSource(std::string name) {
    SoundSource& source = createObject(std::move(name), object()).add<SoundSource>();
    source.playOnEnable = false;
    return source;
}

Asset<Sound> AudioManager::GetAudio(SoundType type) {
    for (const auto& entry : vars().audioConFig.audioInfo) {
        if (entry.audioType == type) return entry.audioClip;
    }
    // A type that is not in the table gives an empty asset.
    return {};
}

void AudioManager::PlayBgAudio(SoundType type) {
    bgAduio->clip = GetAudio(type);
    bgAduio->volume = kMusicVolume;
    bgAduio->play();
}

void AudioManager::AudioPlay(SoundSource& source, SoundType type, float setValue) {
    source.playOnce(GetAudio(type));
    source.volume = setValue;
}

void AudioManager::PlayBtnAudio(SoundType type) {
    AudioPlay(*btnAduio, type, 1);
}

void AudioManager::AudioPlayerEffect(SoundType type, float setValue) {
    AudioPlay(*effectAduio, type, setValue);
}

// An int as second argument selects this overload, a float the one with a volume: 1 is an overlap
// class, 1.0f is full volume.
void AudioManager::AudioPlayerEffect(SoundType type, int auType) {
    start(AudioPlayerEffectA(type, auType));
}

Routine AudioManager::AudioPlayerEffectA(SoundType type, int auType) {
    const OverlapRule rule = ruleOf(auType);
    if (auList[auType] >= rule.most) co_return;

    ++auList[auType];
    const Ref<SoundSource> source = addSource(fmt::format("EquireMent_{}", object().childCount()));
    AudioPlay(*source, type, rule.volume);
    co_await wait(kCappedSoundTime);
    // Removal ends the sound even if its clip is longer, and frees its place in the class.
    source->object().remove();
    --auList[auType];
}

void AudioManager::AudioMute(float val) {
    // Above the sources, since every play sets its source's volume anew.
    mixer().masterGain = val;
}

}  // namespace BaseMonoManager
