#pragma once

#include <functional>
#include <optional>

#include "engine/canvas/area.h"
#include "engine/render/world/effect_painter.h"
#include "engine/render/world/model_painter.h"
#include "engine/render/world/shadow_map.h"
#include "engine/render/world/sky_painter.h"
#include "engine/render/world/view.h"

namespace engine {

class Camera;

/// Draws the 3D world as one camera sees it.
class ScenePainter {
public:
    /// `bindTarget` makes the picture's framebuffer and viewport current. A camera's own picture has no sky or shadows.
    void draw(const Camera& camera, glm::ivec2 size, const std::function<void()>& bindTarget);
    /// Draws in two steps: `gather` lists what the camera sees, without the GPU, and `paint` draws that. What lies
    /// wholly behind one of `covers`, rectangles of the picture in pixels that will be drawn over, is left out.
    void gather(const Camera& camera, glm::ivec2 size, std::span<const Area> covers = {});
    void paint(const std::function<void()>& bindTarget);

private:
    std::optional<View> view_;
    bool outdoors_ = false;           ///< The view is the screen's, with the sky and the shadows.
    std::vector<glm::ivec4> covers_;  ///< Left, bottom, width and height in pixels.
    DrawList list_;
    MeshBatches meshes_;
    ShadowMap shadows_{meshes_};
    ModelPainter models_{meshes_};
    SkyPainter sky_;
    EffectPainter effects_;
};

/// Fills the current framebuffer, and empties its depth.
void clearTarget(const Color& color);

}  // namespace engine
