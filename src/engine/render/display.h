#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/math/vector.h"

namespace engine {

/// No picture can be had. The text is one line that says what to do.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Draws the running game, in a window or off screen, at the Screen's window size. Make it after the Game and end it
/// before: it keeps GPU copies of the run's assets.
class Display {
public:
    struct WindowOptions {
        std::string title;
        bool fullscreen = false;
    };

    /// Off screen: needs no desktop.
    Display();
    explicit Display(const WindowOptions& options);
    ~Display();

    /// Tells the Screen how large the window is now. On X, a round trip to the server.
    void followWindow();
    /// The id by which SDL's window events name the window. The drawing worker has a hidden window of its own.
    std::uint32_t windowId() const;
    /// Draws the current frame and shows it; off screen, waits until it is finished. On a software renderer the
    /// frame is shown at the next `draw` or `show`, once the game has worked out what comes next.
    ///
    /// `meanwhile`, such as the game's next frames, may change the game while the frame is drawn: it runs on another
    /// thread once nothing is left to read of the game, or else after the drawing. `draw` returns when it has run,
    /// and throws what it threw.
    void draw(const std::function<void()>& meanwhile = {});
    /// Shows the frame that was drawn last, if it has not been shown yet.
    void show();
    /// Draws the current frame at the best quality into a PNG file.
    void saveScreenshot(const std::filesystem::path& file);

private:
    struct Inner;
    std::unique_ptr<Inner> inner_;
};

}  // namespace engine
