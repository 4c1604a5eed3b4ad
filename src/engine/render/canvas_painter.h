#pragma once

#include <memory>

#include "engine/canvas/area.h"
#include "engine/render/camera_pictures.h"
#include "engine/render/overlay.h"

namespace engine {

/// Draws canvases into the bound framebuffer and viewport. Needs a current GL context from birth to death.
class CanvasPainter {
public:
    CanvasPainter();
    ~CanvasPainter();

    /// Lays out this frame's canvases: those in the world as `camera` sees them, if there is one, and those on the
    /// screen. Asks `pictures` for each camera's picture that shows, before any of them is drawn.
    void prepare(const Camera* camera, const CameraPictures& pictures);
    /// What the screen's canvases will draw over the world. When a camera's world is drawn and no canvas in it shows,
    /// a translucent box over the whole screen that comes before anything else there is left to the world as a veil.
    Overlay overlayOnScreen() const;
    /// Hands the glyphs and sprites that `prepare` added to the GPU. Writing to a texture waits until everything that
    /// was drawn with it is finished, so this is best done once the last frame is shown, before anything else is
    /// drawn; the painting does it if nobody has.
    void upload();
    /// The canvases in the world, tested against the depth that the camera's picture left.
    void paintWorld();
    /// The canvases on the screen, over everything. This ends the frame's use of what `prepare` asked for.
    void paintScreen();

private:
    struct Inner;
    std::unique_ptr<Inner> inner_;
};

}  // namespace engine
