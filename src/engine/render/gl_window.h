#pragma once

#include <memory>
#include <optional>

#include "engine/render/display.h"

struct SDL_Window;

namespace engine {

/// A window and its current OpenGL ES 3 context. Without options it is hidden, and needs no desktop.
class GlWindow {
public:
    GlWindow(glm::ivec2 size, const std::optional<Display::WindowOptions>& options);

    glm::ivec2 pixelSize() const;
    /// The CPU does the drawing, so smooth edges are too dear.
    bool isSoftware() const;
    void present() const;

private:
    struct Video {
        explicit Video(bool offScreen);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace engine
