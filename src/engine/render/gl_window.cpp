#include "engine/render/gl_window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include "engine/render/gl.h"

// Last, since Xlib defines macros with common names.
#include <SDL_syswm.h>

namespace engine {

namespace {

constexpr glm::ivec2 kSmallestWindow{320, 180};
constexpr int kHeapKept = 256 << 20;

[[noreturn]] void failForLackOfGl() {
    throw DisplayError(
        fmt::format("OpenGL ES 3 is not available ({}). Install a graphics driver, such as the "
                    "packages libgles2, libegl1 and libgl1-mesa-dri.",
                    SDL_GetError()));
}

/// Without a desktop SDL quietly falls back on a driver that shows nothing. That will only do if it was asked for.
bool showsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// Xlib ends the process at the first request that fails, as one for a context does without a driver. SDL has loaded
/// it.
void surviveXErrors() {
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
    const std::unique_ptr<void, void (*)(void*)> xlib(SDL_LoadObject("libX11.so.6"), SDL_UnloadObject);
    if (!xlib) return;
    using Handler = int (*)(void*, void*);
    const auto setHandler = reinterpret_cast<Handler (*)(Handler)>(SDL_LoadFunction(xlib.get(), "XSetErrorHandler"));
    if (setHandler) setHandler([](void*, void*) { return 0; });
}

/// Where a window of about that size goes: at the centre of the desktop, no smaller than the smallest window, and
/// shrunk to fit the desktop, in its shape where it can be.
SDL_Rect placeOnDesktop(glm::ivec2 size) {
    size = glm::max(size, kSmallestWindow);
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.w < 1 || desktop.h < 1) {
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y};
    }
    const glm::ivec2 room(desktop.w, desktop.h);
    const Vec2 shrink = Vec2(room) / Vec2(size);
    const float scale = std::min({1.f, shrink.x, shrink.y});
    size = glm::clamp(glm::ivec2(glm::round(Vec2(size) * scale)), glm::min(kSmallestWindow, room), room);
    return {desktop.x + (room.x - size.x) / 2, desktop.y + (room.y - size.y) / 2, size.x, size.y};
}

SDL_Window* openWindow(glm::ivec2 size, const std::optional<Display::WindowOptions>& options) {
    surviveXErrors();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    SDL_Window* window = nullptr;
    if (options) {
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
        if (options->fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        const SDL_Rect place = placeOnDesktop(size);
        window = SDL_CreateWindow(options->title.c_str(), place.x, place.y, place.w, place.h, flags);
    } else {
        // Off screen the size is that of the pictures, which no desktop limits.
        window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    }
    if (!window) failForLackOfGl();
    SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
    return window;
}

}  // namespace

/// Asks X for the size that it gives the window. Without a window manager a full-screen window keeps the size that it
/// was made with, while SDL takes it to be the screen's. Xlib is looked up once, since the size is asked for at every
/// change of the window.
class GlWindow::SizeInX {
public:
    /// Null where the window is not an X window.
    static std::unique_ptr<const SizeInX> find(SDL_Window* window) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
        Library xlib(SDL_LoadObject("libX11.so.6"), SDL_UnloadObject);
        if (!xlib) return nullptr;
        const auto getGeometry = reinterpret_cast<GetGeometry>(SDL_LoadFunction(xlib.get(), "XGetGeometry"));
        if (!getGeometry) return nullptr;
        return std::unique_ptr<const SizeInX>(new SizeInX(std::move(xlib), getGeometry, info.info.x11));
    }

    /// A round trip to the X server.
    std::optional<glm::ivec2> measure() const {
        Window root = 0;
        glm::ivec2 place;
        glm::uvec2 size;
        unsigned border = 0;
        unsigned depth = 0;
        if (!getGeometry_(display_, window_, &root, &place.x, &place.y, &size.x, &size.y, &border, &depth)) {
            return std::nullopt;
        }
        return glm::ivec2(size);
    }

private:
    using Library = std::unique_ptr<void, void (*)(void*)>;
    using GetGeometry = int (*)(::Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);

    SizeInX(Library xlib, GetGeometry getGeometry, const decltype(SDL_SysWMinfo::info.x11)& x11)
        : xlib_(std::move(xlib)), getGeometry_(getGeometry), display_(x11.display), window_(x11.window) {}

    Library xlib_;
    GetGeometry getGeometry_;
    ::Display* display_;
    Window window_;
};

GlWindow::Video::Video(bool offScreen) {
    if (offScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the quit event that they make.
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        if (offScreen || !showsNothing()) return;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (offScreen) failForLackOfGl();
    throw DisplayError("There is no display. Start the game from a desktop, or set DISPLAY or WAYLAND_DISPLAY.");
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(glm::ivec2 size, const std::optional<Display::WindowOptions>& options)
    : video_(!options),
      window_(openWindow(size, options), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext),
      sizeInX_(SizeInX::find(window_.get())) {
    if (!context_) failForLackOfGl();
    SDL_GL_SetSwapInterval(isSoftware() ? 0 : 1);
    // A software renderer frees and claims megabytes for each picture; handing them back to the system doubles its
    // time.
    mallopt(M_TRIM_THRESHOLD, kHeapKept);
}

GlWindow::~GlWindow() = default;

std::uint32_t GlWindow::id() const {
    return SDL_GetWindowID(window_.get());
}

SharedContext::SharedContext(std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window, void* context)
    : window_(std::move(window)), context_(context) {}

SharedContext::~SharedContext() {
    SDL_GL_DeleteContext(context_);
}

bool SharedContext::makeCurrent() const {
    return SDL_GL_MakeCurrent(window_.get(), context_) == 0;
}

void SharedContext::release() const {
    SDL_GL_MakeCurrent(window_.get(), nullptr);
}

std::unique_ptr<SharedContext> GlWindow::shareContext() const {
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> hidden(
        SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), SDL_DestroyWindow);
    if (!hidden) return nullptr;
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    void* context = SDL_GL_CreateContext(hidden.get());
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    SDL_GL_MakeCurrent(window_.get(), context_.get());
    if (!context) return nullptr;
    return std::make_unique<SharedContext>(std::move(hidden), context);
}

glm::ivec2 GlWindow::pixelSize() const {
    if (const std::optional<glm::ivec2> size = sizeInX_ ? sizeInX_->measure() : std::nullopt) return *size;
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

bool GlWindow::isSoftware() const {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

void GlWindow::present() const {
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace engine
