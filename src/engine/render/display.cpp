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
        const Ref<Camera> camera = screenCamera();
        canvases.prepare(camera ? &*camera : nullptr, pictureRequests());
        paintCameraPictures();
        if (camera) {
            scene.draw(*camera, windowSize(), bindTarget);
            canvases.paintWorld();
        } else {
            bindTarget();
            clearTarget(kBlack);
        }
        canvases.paintScreen();
    }

    void paintInto(const RenderTarget& target) {
        paint([&] { target.bind(); });
        target.resolve();
    }

    /// Hands out a target for each live camera's picture that a canvas shows; `paintCameraPictures` fills them.
    /// A picture that nothing shows this frame is not drawn.
    CameraPictures pictureRequests() {
        earlierPictures = std::exchange(pictures, {});
        return [this](const Camera& camera) -> const gl::Texture* {
            if (!camera.live() || !camera.drawsPicture()) return nullptr;
            const auto [entry, isNew] = pictures.try_emplace(&camera);
            if (isNew) {
                if (auto earlier = earlierPictures.extract(&camera)) entry->second = std::move(earlier.mapped());
                const glm::ivec2 size = glm::ceil(camera.picture * service<Screen>().magnification());
                fitted(entry->second, size, true);
            }
            return &entry->second->texture();
        };
    }

    void paintCameraPictures() {
        earlierPictures.clear();
        for (auto& [camera, target] : pictures) {
            scene.draw(*camera, target->size(), [&] { target->bind(); });
            target->resolve();
        }
    }

    GlWindow window;
    bool onScreen;
    ScenePainter scene;
    CanvasPainter canvases;
    std::optional<RenderTarget> backBuffer;
    std::map<const Camera*, std::optional<RenderTarget>> pictures;
    std::map<const Camera*, std::optional<RenderTarget>> earlierPictures;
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
