#pragma once

#include <memory>

#include "engine/content/scenes.h"
#include "engine/game.h"
#include "game/components.h"

namespace engine {
class Display;
}

namespace playtest {

using namespace engine;

/// How a playthrough starts.
struct Setup {
    GameOptions game;            ///< Without a data folder it is a fresh install in a temporary one.
    std::string scene = "Boot";  ///< Any other is entered through the boot scene, without waiting there.
    SceneKeys keys;
    int drawEvery = 0;  ///< Frames between two pictures that nobody looks at; 0 draws none.
    void (*registerComponents)(Registry&) = registerGameComponents;
};

/// The game that a script plays, from its start to its quit. Whatever runs the game throws if that logs a fault.
class Run {
public:
    explicit Run(Setup setup);
    ~Run();

    const Setup& setup() const { return setup_; }
    void start();
    void quit();
    /// Quits and starts again on the same data folder; from then on it is `date`, if one is given.
    void restart(std::optional<Date> date);

    void frame();
    void frames(int count);
    /// Draws the last frame while it works out the next, as the game does in its window.
    void drawnFrame();
    /// Also those in which the game waited for an ad.
    std::int64_t framesRun() const { return framesRun_; }
    void suspend();
    /// Made on first use, so that a script without pictures needs no GPU.
    Display& display();

    void requireNoFault() const;

private:
    void advance();

    Setup setup_;
    std::filesystem::path temporaryFolder_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<Display> display_;
    std::int64_t framesRun_ = 0;
};

/// How many frames that many real seconds are.
int framesIn(float seconds);

}  // namespace playtest
