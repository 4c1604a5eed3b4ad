#pragma once

#include "app/command_line.h"
#include "engine/audio/sound_device.h"
#include "engine/render/display.h"

struct SDL_WindowEvent;

namespace app {

/// The game in a window, with sound, running in real time.
class Application {
public:
    explicit Application(const Options& options);
    /// Until the window is closed, or SIGINT or SIGTERM arrives.
    void run();

private:
    void handleEvents();
    void handleWindowEvent(const SDL_WindowEvent& event);
    void setPaused(bool paused);

    engine::Game game_;
    engine::Display display_;
    engine::SoundDevice sound_;
    bool paused_ = false;
    bool minimised_ = false;
    bool quitting_ = false;
};

}  // namespace app
