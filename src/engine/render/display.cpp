#include "engine/render/display.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/camera/camera.h"
#include "engine/platform/screen.h"
#include "engine/render/canvas/fonts.h"
#include "engine/render/canvas_painter.h"
#include "engine/render/gl_window.h"
#include "engine/render/render_target.h"
#include "engine/render/world/scene_painter.h"
#include "engine/scene/roster.h"

namespace engine {

namespace {

glm::ivec2 windowSize() {
    return service<Screen>().windowSize();
}

/// The target in `slot`, made anew when it is not of that size.
const RenderTarget& fitted(std::optional<RenderTarget>& slot, glm::ivec2 size, bool smooth) {
    if (!slot || slot->size() != size) slot.emplace(size, smooth);
    return *slot;
}

void writePng(const std::filesystem::path& file, std::vector<std::uint8_t> pixels, glm::ivec2 size) {
    for (std::size_t opacity = 3; opacity < pixels.size(); opacity += 4) pixels[opacity] = 255;
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, 4 * size.x, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw DisplayError(fmt::format("Cannot write {}: {}", file.string(), IMG_GetError()));
    }
}

}  // namespace

struct Display::Inner {
    explicit Inner(const std::optional<WindowOptions>& options) : window(windowSize(), options), onScreen(options) {}

    void paint(const std::function<void()>& bindTarget) {
        paintCameraPictures();
        const CameraPictures pictureOf = [&](const Camera& camera) {
            const auto found = pictures.find(&camera);
            return found == pictures.end() ? nullptr : &found->second->texture();
        };
        if (const Ref<Camera> camera = screenCamera()) {
            scene.draw(*camera, windowSize(), bindTarget);
            canvases.paintWorld(*camera, pictureOf);
        } else {
            bindTarget();
            clearTarget(kBlack);
        }
        canvases.paintScreen(pictureOf);
    }

    void paintInto(const RenderTarget& target) {
        paint([&] { target.bind(); });
        target.resolve();
    }

    void paintCameraPictures() {
        auto earlier = std::exchange(pictures, {});
        roster<Camera>().forEach([&](const Camera& camera) {
            if (!camera.drawsPicture()) return;
            const glm::ivec2 size = glm::ceil(camera.picture * service<Screen>().magnification());
            const RenderTarget& target = fitted(pictures[&camera] = std::move(earlier[&camera]), size, true);
            scene.draw(camera, size, [&] { target.bind(); });
            target.resolve();
        });
    }

    GlWindow window;
    bool onScreen;
    ScenePainter scene;
    CanvasPainter canvases;
    std::optional<RenderTarget> backBuffer;
    std::map<const Camera*, std::optional<RenderTarget>> pictures;
};

Display::Display() : inner_(std::make_unique<Inner>(std::nullopt)) {}

Display::Display(const WindowOptions& options) : inner_(std::make_unique<Inner>(options)) {
    if (!Fonts::anyInstalled()) throw DisplayError("No font is installed. Install fonts-lato and fonts-wqy-microhei.");
    followWindow();
}

Display::~Display() = default;

void Display::followWindow() {
    service<Screen>().setWindowSize(inner_->window.pixelSize());
}

void Display::draw() {
    const bool smooth = !inner_->window.isSoftware();
    if (inner_->onScreen && !smooth) {
        inner_->paint([] {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, windowSize().x, windowSize().y);
        });
    } else {
        inner_->paintInto(fitted(inner_->backBuffer, windowSize(), smooth));
        if (inner_->onScreen) inner_->backBuffer->copyToWindow();
    }
    inner_->onScreen ? inner_->window.present() : glFinish();
}

void Display::saveScreenshot(const std::filesystem::path& file) {
    const RenderTarget target(windowSize(), true);
    inner_->paintInto(target);
    writePng(file, target.pixels(), target.size());
}

}  // namespace engine
