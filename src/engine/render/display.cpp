#include "engine/render/display.h"

#include <array>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/camera/camera.h"
#include "engine/platform/screen.h"
#include "engine/render/canvas/fonts.h"
#include "engine/render/canvas_painter.h"
#include "engine/render/gl_window.h"
#include "engine/render/gl_worker.h"
#include "engine/render/picture_painter.h"
#include "engine/render/render_target.h"
#include "engine/render/world/scene_painter.h"
#include "engine/scene/roster.h"

namespace engine {

namespace {

glm::ivec2 windowSize() {
    return service<Screen>().windowSize();
}

glm::ivec2 pictureSize(const Camera& camera) {
    return glm::ceil(camera.picture * service<Screen>().magnification());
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
    static constexpr int kPictureTurns = 3;

    /// A camera's picture. On a software renderer each is drawn anew in one frame of every `kPictureTurns`, in turn,
    /// about as many pixels of them in each frame, which a figure's motion still shows smoothly.
    struct Picture {
        int area = 0;  ///< In pixels.
        int turn = 0;
        bool due = true;
        bool shown = false;  ///< Its texture holds a picture.
    };

    explicit Inner(const std::optional<WindowOptions>& options)
        : window(windowSize(), options),
          onScreen(options),
          worker(window.isSoftware() ? window.shareContext() : nullptr),
          scene(&worker),
          pictureArtist(worker) {}

    /// `fresh` draws every camera's picture anew, rather than a third of them, and the shadows before the world that
    /// shows them rather than a frame before. What needs no GPU comes first, so that a software renderer can go on
    /// filling the last picture meanwhile. `meanwhile` runs on the worker once all that is read of the game has been.
    void paint(const std::function<void()>& bindTarget, bool fresh, const std::function<void()>& meanwhile) {
        // A Ref looks its target up in the game, which may change from `release` on: then only whether there is a
        // camera counts.
        const Ref<Camera> screen = screenCamera();
        const Camera* camera = screen ? &*screen : nullptr;
        canvases.prepare(camera, pictureRequests(fresh));
        if (camera) scene.gather(screenSight, *camera, windowSize(), canvases.overlayOnScreen());
        std::vector<PicturePainter::Order> orders = duePictures(fresh);
        show();
        canvases.upload();
        // The pictures are drawn meanwhile, where they can be.
        pictureArtist.start(std::move(orders));
        // Only the lists made above are read from here on, and the worker runs its tasks in turn.
        const auto release = [&] {
            if (meanwhile && worker.isApart()) worker.post(meanwhile);
        };
        if (camera) {
            scene.paint(screenSight, bindTarget, fresh, release);
        } else {
            release();
            bindTarget();
            clearTarget(kBlack);
        }
        pictureArtist.finish();
        bindTarget();
        if (camera) canvases.paintWorld();
        canvases.paintScreen();
        // What it draws is handed over by now, and what it read of the world may change once the frame is drawn.
        worker.wait();
        if (meanwhile && !worker.isApart()) meanwhile();
    }

    /// Shows the last picture that was drawn, or off screen waits until it is finished.
    void show() {
        if (std::exchange(unshown, false)) onScreen ? window.present() : glFinish();
    }

    void paintInto(const RenderTarget& target, bool fresh, const std::function<void()>& meanwhile = {}) {
        paint([&] { target.bind(); }, fresh, meanwhile);
        target.resolve();
    }

    /// Hands out a texture for each live camera's picture that a canvas shows; `duePictures` lists those to draw. A
    /// picture that nothing shows this frame is not drawn, and is drawn at once when it shows again.
    CameraPictures pictureRequests(bool fresh) {
        earlierPictures = std::exchange(pictures, {});
        turn = (turn + 1) % kPictureTurns;
        return [this, fresh](const Camera& camera) -> const gl::Texture* {
            if (!camera.live() || !camera.drawsPicture()) return nullptr;
            const auto [entry, isNew] = pictures.try_emplace(&camera);
            Picture& picture = entry->second;
            if (isNew) {
                const glm::ivec2 size = pictureSize(camera);
                const bool blank = pictureArtist.fit(camera, size);
                if (auto earlier = earlierPictures.extract(&camera)) {
                    picture = earlier.mapped();
                    picture.due = fresh || picture.turn == turn || blank;
                    if (blank) picture.shown = false;
                } else {
                    picture.turn = lightestTurn();
                }
                picture.area = size.x * size.y;
            }
            return &pictureArtist.texture(camera);
        };
    }

    /// The turn whose pictures that show, or will still show, have the fewest pixels.
    int lightestTurn() const {
        std::array<int, kPictureTurns> areas{};
        for (const auto* turns : {&pictures, &earlierPictures}) {
            for (const auto& [camera, picture] : *turns) areas[picture.turn] += picture.area;
        }
        return static_cast<int>(std::ranges::min_element(areas) - areas.begin());
    }

    /// What the cameras whose pictures are due see. A picture that already shows is seen from the next frame on.
    std::vector<PicturePainter::Order> duePictures(bool fresh) {
        for (const auto& [camera, picture] : earlierPictures) pictureArtist.forget(camera);
        earlierPictures.clear();
        std::vector<PicturePainter::Order> orders;
        for (auto& [camera, picture] : pictures) {
            if (!std::exchange(picture.due, false)) continue;
            PicturePainter::Order& order = orders.emplace_back(camera, Sight{}, fresh || !picture.shown);
            scene.gather(order.sight, *camera, pictureSize(*camera));
            picture.shown = true;
        }
        return orders;
    }

    GlWindow window;
    bool onScreen;
    bool unshown = false;
    int turn = 0;
    GlWorker worker;
    ScenePainter scene;
    Sight screenSight;
    CanvasPainter canvases;
    PicturePainter pictureArtist;
    std::optional<RenderTarget> backBuffer;
    std::map<const Camera*, Picture> pictures;
    std::map<const Camera*, Picture> earlierPictures;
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

std::uint32_t Display::windowId() const {
    return inner_->window.id();
}

void Display::draw(const std::function<void()>& meanwhile) {
    const bool software = inner_->window.isSoftware();
    const bool smooth = !software;
    const glm::ivec2 size = windowSize();
    if (inner_->onScreen && !smooth) {
        inner_->paint(
            [size] {
                glBindFramebuffer(GL_FRAMEBUFFER, 0);
                glViewport(0, 0, size.x, size.y);
            },
            false, meanwhile);
    } else {
        inner_->paintInto(fitted(inner_->backBuffer, size, smooth), smooth, meanwhile);
        if (inner_->onScreen) inner_->backBuffer->copyToWindow();
    }
    inner_->unshown = true;
    if (software) {
        glFlush();  // Its threads fill the picture while the next frame is worked out; `show` waits for them.
    } else {
        inner_->show();
    }
}

void Display::show() {
    inner_->show();
}

void Display::saveScreenshot(const std::filesystem::path& file) {
    const RenderTarget target(windowSize(), true);
    inner_->paintInto(target, true);
    writePng(file, target.pixels(), target.size());
}

}  // namespace engine
