#pragma once

#include <memory>

namespace engine {

/// The speakers, for a program with a window: they play what the run's Mixer holds. Sounds are synthesised on other
/// threads when first played, and begin once they are ready. Without a device, or when GameOptions says `mute`, the
/// game runs silent and nothing is synthesised.
class SoundDevice {
public:
    SoundDevice();  ///< After the Game.
    ~SoundDevice();

    /// Catches up with the mixer. Call it after the game's frames.
    void update();
    /// Holds all sound where it is, for as long as the application is paused.
    void setPaused(bool paused);

private:
    class Channels;
    std::unique_ptr<Channels> channels_;  ///< Empty when silent.
};

}  // namespace engine
