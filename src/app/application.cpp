#include "app/application.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "app/input_events.h"
#include "engine/base/log.h"
#include "engine/platform/input.h"
#include "engine/platform/quit_request.h"
#include "engine/render/debug_drawing.h"
#include "game/components.h"

namespace app {

namespace {

using namespace std::chrono_literals;

constexpr auto kPausedNap = 100ms;

/// Says when frames are due, at sixty a second.
class Metronome {
public:
    /// Waits for the next frame, and returns how many are due by then.
    int awaitFrames() {
        std::this_thread::sleep_until(next_ - kEarliness);
        const int due = 1 + static_cast<int>((Clock::now() - next_) / kPeriod);
        next_ += due * kPeriod;
        return std::min(due, kMostAtOnce);
    }

    void restart() { next_ = Clock::now(); }
    /// `awaitFrames` would not wait.
    bool isDue() const { return Clock::now() >= next_ - kEarliness; }

private:
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::nanoseconds kPeriod{1'000'000'000 / 60};
    static constexpr auto kEarliness = 2ms;  ///< Starting a little early keeps a late wake-up from costing a picture.
    static constexpr int kMostAtOnce = 6;    ///< After a longer stall the game goes on from where it was.

    Clock::time_point next_ = Clock::now();
};

}  // namespace

Application::Application(const Options& options)
    : game_(options.game, registerGameComponents), display_({.title = "Korvane", .fullscreen = options.fullscreen}) {
    engine::debugDrawing().enabled = options.debugDraw;
    // A long load asks for these itself, since it may take longer than a frame.
    engine::watchQuitSignals();
    game_.open("Boot");
}

void Application::run() {
    game_.frame();
    display_.draw();
    display_.show();
    engine::logDebug("the boot screen is showing");

    Metronome metronome;
    while (!quitting_) {
        // A picture that is still being filled is shown now if there is time to spare, or else once the next frame
        // has been worked out.
        if (paused_ || !metronome.isDue()) display_.show();
        if (paused_) {
            SDL_WaitEventTimeout(nullptr, kPausedNap.count());
            metronome.restart();
        }
        const int frames = metronome.awaitFrames();
        handleEvents();
        // The next frames are worked out while the last is drawn.
        const auto advance = [&] {
            for (int i = 0; i < frames && !paused_; ++i) game_.frame();
        };
        minimised_ ? advance() : display_.draw(advance);
        sound_.update();
    }
    game_.quit();
}

void Application::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {  // SDL makes one of these for either signal, too.
            quitting_ = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            handleWindowEvent(event.window);
        } else if (!paused_) {
            feedInput(event);
        }
    }
}

void Application::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            // SDL quits only once the last window closes, and the drawing worker's hidden one stays.
            if (event.windowID == display_.windowId()) quitting_ = true;
            return;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // SDL tells of a new size only where it differs from the one that it believes, and without a window
            // manager a full-screen window keeps its size while SDL believes that it fills the screen. So these
            // measure anew.
            return display_.followWindow();
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            return setPaused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return setPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            minimised_ = false;
            return setPaused(false);
    }
}

void Application::setPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    if (paused) engine::input().releaseAll();
    game_.setPaused(paused);
    sound_.setPaused(paused);
}

}  // namespace app
