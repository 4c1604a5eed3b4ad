#include "engine/render/world/scene_painter.h"

#include "engine/base/fault.h"
#include "engine/camera/camera.h"
#include "engine/camera/frustum.h"
#include "engine/render/atmosphere.h"
#include "engine/render/debug_drawing.h"
#include "engine/render/gl_worker.h"
#include "engine/render/model.h"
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

/// Whether the box is seen only within the rectangle, which is in clip space.
bool hiddenBehind(const Bounds& bounds, const Area& cover, const Mat4& worldToClip) {
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? bounds.high.x : bounds.low.x, corner & 2 ? bounds.high.y : bounds.low.y,
                         corner & 4 ? bounds.high.z : bounds.low.z);
        const Vec4 clip = worldToClip * Vec4(point, 1);
        if (clip.w <= 0 || !cover.contains(Vec2(clip) / clip.w)) return false;
    }
    return true;
}

}  // namespace

ScenePainter::ScenePainter(GlWorker* worker) : worker_(worker) {}

ScenePainter::~ScenePainter() {
    if (shadows_) {
        worker_->post([this] { shadows_.reset(); });
        worker_->wait();
    }
    for (GLsync fence : {shadowsDrawn_, shadowsRead_}) {
        if (fence) glDeleteSync(fence);
    }
}

void ScenePainter::paint(Sight& sight, const std::function<void()>& bindTarget, bool fresh,
                         const std::function<void()>& read) {
    const View& view = *sight.view;
    ShadowMap* shadows = sight.outdoors ? &*shadows_ : nullptr;
    if (shadows) updateShadows(view, fresh);
    if (read) read();

    bindTarget();
    clearTarget(sight.outdoors ? view.veiled(view.air.horizon) : kTransparent);
    // Nothing is drawn where a cover will be, which spares a software renderer those pixels.
    if (!sight.covers.empty()) {
        glEnable(GL_SCISSOR_TEST);
        glClearDepthf(0);
        for (const glm::ivec4& cover : sight.covers) {
            glScissor(cover.x, cover.y, cover.z, cover.w);
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        glClearDepthf(1);
        glDisable(GL_SCISSOR_TEST);
    }
    models_.prepare(sight.list, view, shadows);
    models_.drawSolid();
    if (sight.outdoors) sky_.draw(view);
    models_.drawBlended();
    effects_.draw(sight.list, view);
    if (shadows) {
        if (shadowsRead_) glDeleteSync(shadowsRead_);
        shadowsRead_ = worker_->fence();
    }
}

/// The copy of the map that the update draws into is the one that the last frame showed, so the update waits until
/// that frame's world is drawn.
void ScenePainter::updateShadows(const View& view, bool fresh) {
    ShadowMap& shadows = *shadows_;
    GlWorker::await(shadowsDrawn_);
    const bool late = worker_->isApart() && !fresh && shadows.isShowing() && !shadows.jumps();
    if (late) shadows.show();
    worker_->post([this, view, read = std::exchange(shadowsRead_, nullptr)]() mutable {
        GlWorker::await(read);
        shadows_->update(view);
        shadowsDrawn_ = worker_->fence();
    });
    if (late) return;
    worker_->wait();
    GlWorker::await(shadowsDrawn_);
    shadows.show();
}

void ScenePainter::gather(Sight& sight, const Camera& camera, glm::ivec2 size, const Overlay& overlay) {
    View& view = sight.view.emplace(camera, size);
    view.veil = overlay.veil;
    sight.outdoors = !camera.drawsPicture();
    DrawList& list = sight.list;
    list.clear();
    sight.covers.clear();
    std::vector<Area> clipCovers;
    for (const Area& cover : overlay.covers) {
        // Whole pixels inside it, so that no edge that shows is left undrawn.
        const glm::ivec2 low = glm::max(glm::ivec2(glm::ceil(cover.low)), 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::floor(cover.high)), size);
        if (high.x <= low.x || high.y <= low.y) continue;
        sight.covers.emplace_back(low, high - low);
        clipCovers.push_back({Vec2(low) / Vec2(size) * 2.0f - 1.0f, Vec2(high) / Vec2(size) * 2.0f - 1.0f});
    }
    const Frustum frustum(view.worldToClip);
    roster<Renderer>().forEach([&](const Renderer& renderer) {
        if (!view.sees(renderer.object().layer())) return;
        const Bounds bounds = renderer.bounds();
        const auto unseen = [&](const Bounds& box) {
            return !frustum.touches(box) || box.distanceTo(view.eye) >= view.fogEnd ||
                   std::ranges::any_of(clipCovers,
                                       [&](const Area& cover) { return hiddenBehind(box, cover, view.worldToClip); });
        };
        if (unseen(bounds)) return;
        const std::size_t first = list.pieces.size();
        renderer.draw(list);
        // Some are drawn in parts, such as a figure or a broad model, and each part may be out of sight on its own.
        std::vector<DrawList::Piece>& pieces = list.pieces;
        if (pieces.size() - first > 1) {
            const auto parts = std::ranges::remove_if(
                pieces.begin() + std::ptrdiff_t(first), pieces.end(), unseen,
                [](const DrawList::Piece& piece) { return piece.model->bounds.transformed(piece.matrix); });
            pieces.erase(parts.begin(), parts.end());
        }
    });
    roster<EffectSource>().forEach([&](const EffectSource& source) {
        if (view.sees(source.drawLayer())) source.draw(list);
    });
    addDebugLines(list);
    if (sight.outdoors) {
        if (!worker_) fault("only the screen's painter, which has the worker, may gather the screen's sight");
        // The last update is done with it.
        worker_->wait();
        if (!shadows_) {
            worker_->post([this] { shadows_.emplace(); });
            worker_->wait();
        }
        shadows_->plan(view);
    }
}

void clearTarget(const Color& color) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine
