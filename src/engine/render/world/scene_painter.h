#pragma once

#include <functional>
#include <optional>

#include "engine/canvas/area.h"
#include "engine/render/overlay.h"
#include "engine/render/world/effect_painter.h"
#include "engine/render/world/model_painter.h"
#include "engine/render/world/shadow_map.h"
#include "engine/render/world/sky_painter.h"
#include "engine/render/world/view.h"

namespace engine {

class Camera;
class GlWorker;

/// What one camera sees, listed without the GPU.
struct Sight {
    std::optional<View> view;
    bool outdoors = false;           ///< The view is the screen's, with the sky and the shadows.
    std::vector<glm::ivec4> covers;  ///< Left, bottom, width and height in pixels.
    DrawList list;
};

/// Draws the 3D world as one camera sees it.
class ScenePainter {
public:
    /// The screen's painter draws its shadows with the worker, which must outlast it; a painter without one draws only
    /// cameras' pictures, which have no shadows.
    explicit ScenePainter(GlWorker* worker = nullptr);
    ~ScenePainter();
    ScenePainter(const ScenePainter&) = delete;
    ScenePainter& operator=(const ScenePainter&) = delete;

    /// Lists what the camera sees. What lies wholly behind one of the overlay's covers is left out, and the picture
    /// takes on its veil. A camera's own picture has no sky or shadows; for the screen's camera this also plans the
    /// shadows, so only the painter that paints its sight may gather it.
    void gather(Sight& sight, const Camera& camera, glm::ivec2 size, const Overlay& overlay = {});
    /// `bindTarget` makes the picture's framebuffer and viewport current. The sight's effects are sorted. Unless it
    /// is `fresh`, a worker apart draws the shadows for the next frame meanwhile, and this one shows those drawn in the
    /// last, but for the first and when they have moved to a new place.
    ///
    /// The shadows' casters are read from the game, by the worker: `read` is called once that has been handed to it,
    /// and what it posts then runs after. From then on only the sight is read.
    void paint(Sight& sight, const std::function<void()>& bindTarget, bool fresh = true,
               const std::function<void()>& read = {});

private:
    void updateShadows(const View& view, bool fresh);

    GlWorker* worker_;
    MeshBatches meshes_;
    std::optional<ShadowMap> shadows_;  ///< Only for the screen's camera; made, drawn and ended by the worker.
    GLsync shadowsDrawn_ = nullptr;     ///< Passed once the last update is drawn.
    GLsync shadowsRead_ = nullptr;      ///< Passed once the world that showed the shadows is drawn.
    ModelPainter models_{meshes_};
    SkyPainter sky_;
    EffectPainter effects_;
};

/// Fills the current framebuffer, and empties its depth.
void clearTarget(const Color& color);

}  // namespace engine
