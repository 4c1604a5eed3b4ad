#pragma once

#include <memory>

#include "engine/canvas/area.h"
#include "engine/render/camera_pictures.h"

namespace engine {

/// Draws canvases into the bound framebuffer and viewport. Needs a current GL context from birth to death.
class CanvasPainter {
public:
    CanvasPainter();
    ~CanvasPainter();

    /// Lays out this frame's canvases: those in the world as `camera` sees them, if there is one, and those on the
    /// screen. Asks `pictures` for each camera's picture that shows, before any of them is drawn.
    void prepare(const Camera* camera, const CameraPictures& pictures);
    /// Rectangles of the window, in pixels from its lower left, that the screen's canvases will hide entirely.
    std::vector<Area> coversOnScreen() const;
    /// The canvases in the world, tested against the depth that the camera's picture left.
    void paintWorld();
    /// The canvases on the screen, over everything. This ends the frame's use of what `prepare` asked for.
    void paintScreen();

private:
    struct Inner;
    std::unique_ptr<Inner> inner_;
};

}  // namespace engine
