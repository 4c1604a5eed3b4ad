#pragma once

#include "engine/content/asset.h"
#include "game/core/manager_vars.h"
#include "game/core/singleton.h"

namespace engine {
class SoundSource;
}

namespace BaseMonoManager {

/// Plays the game's music and effects from the configuration's sound table, across all scenes.
class AudioManager : public BaseMonoManger<AudioManager> {
public:
    /// From its start, in place of the music before.
    void PlayBgAudio(SoundType type);
    void PlayBtnAudio(SoundType type);
    /// Once on the shared effect source. The volume is that source's, so it also applies to what is still playing.
    void AudioPlayerEffect(SoundType type, float setValue = 1);
    /// Once and quietly, unless too many sounds of the overlap class `auType` are playing.
    void AudioPlayerEffect(SoundType type, int auType);
    void AudioPlay(SoundSource& source, SoundType type, float setValue);
    /// 0 silences everything until it is called with 1.
    void AudioMute(float val);
    static Asset<Sound> GetAudio(SoundType type);

    static void describe(Description<AudioManager>& d);

private:
    void onCreate() override;
    void playEffect(SoundType type) { AudioPlayerEffect(type); }
    SoundSource& addSource(std::string name);
    Routine AudioPlayerEffectA(SoundType type, int auType);

    Ref<SoundSource> bgAduio;
    Ref<SoundSource> btnAduio;
    Ref<SoundSource> effectAduio;
    std::map<int, int> auList;  ///< How many sounds of each overlap class are playing.
};

}  // namespace BaseMonoManager

using BaseMonoManager::AudioManager;
