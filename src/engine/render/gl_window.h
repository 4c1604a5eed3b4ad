#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/render/display.h"

struct SDL_Window;

namespace engine {

/// A second context that shares the objects of a window's, for drawing on another thread. It has a hidden window of
/// its own, since a window can be drawn to from one thread at a time. Make and end it on the main thread.
class SharedContext {
public:
    SharedContext(std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window, void* context);
    ~SharedContext();
    SharedContext(const SharedContext&) = delete;
    SharedContext& operator=(const SharedContext&) = delete;

    /// On the thread that draws with it, before and after.
    bool makeCurrent() const;
    void release() const;

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    void* context_;
};

/// A window and its current OpenGL ES 3 context. Without options it is hidden, and needs no desktop.
class GlWindow {
public:
    /// A window is fitted on the desktop and placed at its centre.
    GlWindow(glm::ivec2 size, const std::optional<Display::WindowOptions>& options);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    /// The id by which SDL's events name the window.
    std::uint32_t id() const;

    /// Null where the driver cannot share. The window's context stays current.
    std::unique_ptr<SharedContext> shareContext() const;

    /// What the window really has, whatever SDL was told by the window manager or took for granted without one.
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

    class SizeInX;

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::unique_ptr<const SizeInX> sizeInX_;
};

}  // namespace engine
