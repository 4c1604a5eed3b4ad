#pragma once

#include "engine/audio/sound.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays sounds from its object, in real time whatever the time scale. It falls silent when it is disabled or its
/// object is hidden or removed, and plays nothing until it is live again.
class SoundSource : public Component {
public:
    Asset<Sound> clip;
    bool loop = false;         ///< Of the clip; read when it starts.
    bool playOnEnable = true;  ///< Starts the clip each time the source becomes live.
    float volume = 1;          ///< From 0 to 1. It also applies to what is already playing.
    float range = 0;           ///< Distance from the main camera at which it has faded out; 0 is heard everywhere.

    /// Plays the clip from its start, in place of its last playing.
    void play();
    /// Plays a sound once, over whatever else the source plays. An empty one is silence.
    void playOnce(Asset<Sound> sound);
    /// Ends all that the source plays.
    void stop();
    bool isPlaying() const;

    /// The volume as it reaches the listener, before the master gain.
    float heardVolume() const;

    static void describe(Description<SoundSource>& d);

private:
    void onEnable() override;
    void onDisable() override { stop(); }

    std::uint64_t clipVoice_ = 0;
};

}  // namespace engine
