#pragma once

#include <functional>

#include "engine/render/world/effect_painter.h"
#include "engine/render/world/model_painter.h"
#include "engine/render/world/shadow_map.h"
#include "engine/render/world/sky_painter.h"

namespace engine {

class Camera;

/// Draws the 3D world as one camera sees it.
class ScenePainter {
public:
    /// `bindTarget` makes the picture's framebuffer and viewport current. A camera's own picture has no sky or shadows.
    void draw(const Camera& camera, glm::ivec2 size, const std::function<void()>& bindTarget);

private:
    void gather(const View& view);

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
