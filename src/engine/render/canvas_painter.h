#pragma once

#include <memory>

#include "engine/render/camera_pictures.h"

namespace engine {

/// Draws canvases into the bound framebuffer and viewport. Needs a current GL context from birth to death.
class CanvasPainter {
public:
    CanvasPainter();
    ~CanvasPainter();

    /// The canvases in the world, tested against the depth that the camera's picture left.
    void paintWorld(const Camera& camera, const CameraPictures& pictures);
    /// The canvases on the screen, over everything.
    void paintScreen(const CameraPictures& pictures);

private:
    struct Inner;
    std::unique_ptr<Inner> inner_;
};

}  // namespace engine
