#include "engine/render/world/scene_painter.h"

#include "engine/camera/camera.h"
#include "engine/camera/frustum.h"
#include "engine/render/atmosphere.h"
#include "engine/render/debug_drawing.h"
#include "engine/render/renderer.h"
#include "engine/render/world/view.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

/// They have no width, so they show as thin as a band can be.
void addDebugLines(DrawList& list) {
    for (const DebugDrawing::Line& line : debugDrawing().lines()) {
        list.bands.push_back({{{line.from, 0, line.color, 0}, {line.to, 0, line.color, 1}}, LinePattern::Solid, false});
    }
}

}  // namespace

void ScenePainter::draw(const Camera& camera, glm::ivec2 size, const std::function<void()>& bindTarget) {
    gather(camera, size);
    paint(bindTarget);
}

void ScenePainter::paint(const std::function<void()>& bindTarget) {
    const View& view = *view_;
    if (outdoors_) shadows_.update(view);

    bindTarget();
    clearTarget(outdoors_ ? view.air.horizon : kTransparent);
    models_.prepare(list_, view, outdoors_ ? &shadows_ : nullptr);
    models_.drawSolid();
    if (outdoors_) sky_.draw(view);
    models_.drawBlended();
    effects_.draw(list_, view);
}

void ScenePainter::gather(const Camera& camera, glm::ivec2 size) {
    const View& view = view_.emplace(camera, size);
    outdoors_ = !camera.drawsPicture();
    list_.clear();
    const Frustum frustum(view.worldToClip);
    roster<Renderer>().forEach([&](const Renderer& renderer) {
        if (!view.sees(renderer.object().layer())) return;
        const Bounds bounds = renderer.bounds();
        if (frustum.touches(bounds) && bounds.distanceTo(view.eye) < view.fogEnd) renderer.draw(list_);
    });
    roster<EffectSource>().forEach([&](const EffectSource& source) {
        if (view.sees(source.drawLayer())) source.draw(list_);
    });
    addDebugLines(list_);
    if (outdoors_) shadows_.plan(view);
}

void clearTarget(const Color& color) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine
