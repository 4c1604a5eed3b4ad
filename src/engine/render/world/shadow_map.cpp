#include "engine/render/world/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/frustum.h"
#include "engine/render/atmosphere.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/render/world/view.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

constexpr int kSize = 3072;
constexpr float kDepthReach = 250;  ///< Toward the sun and away from it.
// As shares of the shadow range: how far the map lies ahead of the camera, and how far it may lag before it follows.
constexpr float kLead = 0.3f;
constexpr float kSlack = 0.25f;
constexpr int kMostNewcomers = 40;       ///< Scenery that has appeared counts as moving until there is this much.
constexpr float kLeastTexels = 2;        ///< Smaller shapes cast no shadow.
constexpr float kLeastMoverPixels = 20;  ///< Nor does a mover that looks smaller, from corner to corner.
constexpr float kMoverShadowLength = 8;  ///< One this far outside the view may still cast its shadow into it.

constexpr std::string_view kVertexSource = R"(
uniform mat4 worldToClip;
void main() {
    gl_Position = worldToClip * vec4(toWorld(vec4(position, 1.0)), 1.0);
}
)";

}  // namespace

ShadowMap::Layer::Layer() : depth(glm::ivec2(kSize), GL_DEPTH_COMPONENT16) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.id(), 0);
}

ShadowMap::ShadowMap(MeshBatches& meshes)
    : meshes_(meshes), program_(std::string(MeshBatches::kInputs).append(kVertexSource), "void main() {}") {}

void ShadowMap::update(const View& view) {
    const bool moved = aim(view);
    const Frustum area(worldToClip_);
    Casters casters;
    Casters scenery;
    roster<Renderer>().forEach([&](const Renderer& renderer) {
        if (!renderer.castsShadow || !renderer.material.isSolid() || !view.sees(renderer.object().layer())) return;
        if (!area.touches(renderer.bounds())) return;
        casters.push_back(&renderer);
        if (renderer.isScenery()) scenery.push_back(&renderer);
    });

    glViewport(0, 0, kSize, kSize);
    gl::setSolidState();
    program_.use();
    program_.set("worldToClip", worldToClip_);
    if (moved || sceneryChanged(scenery)) drawScenery(scenery);
    eraseMovers();
    drawMovers(casters, view);
}

bool ShadowMap::aim(const View& view) {
    const float range = view.air.shadowRange;
    const Vec3 wanted = flat(view.eye + view.rotation * kForward * kLead * range);
    if (range == range_ && view.air.sunAngles == sunAngles_ && distance(wanted, center_) < kSlack * range) return false;
    range_ = range;
    center_ = wanted;
    sunAngles_ = view.air.sunAngles;

    // Moving by whole texels keeps the edges of the shadows as they were.
    const Quat toSun = conjugate(fromAngles(sunAngles_));
    const Vec3 origin = glm::round(toSun * center_ / texelSize()) * texelSize();
    const Mat4 projection = glm::orthoLH_NO(-range, range, -range, range, -kDepthReach, kDepthReach);
    worldToClip_ = glm::translate(projection, -origin) * glm::mat4_cast(toSun);
    return true;
}

bool ShadowMap::sceneryChanged(const Casters& scenery) const {
    if (kept_.empty()) return !scenery.empty();
    const auto remaining = std::ranges::count_if(scenery, [&](const Renderer* renderer) { return isKept(*renderer); });
    return remaining < std::ssize(kept_) || std::ssize(scenery) - remaining > kMostNewcomers;
}

bool ShadowMap::isKept(const Renderer& renderer) const {
    const auto found = kept_.find(&renderer);
    return found != kept_.end() && found->second == renderer.object().serial();
}

void ShadowMap::drawScenery(const Casters& scenery) {
    glBindFramebuffer(GL_FRAMEBUFFER, scenery_.frame);
    glClear(GL_DEPTH_BUFFER_BIT);
    draw(scenery_, scenery);
    kept_.clear();
    for (const Renderer* renderer : scenery) kept_.emplace(renderer, renderer->object().serial());
    overdrawn_ = {Vec3(-1), Vec3(1)};
}

void ShadowMap::eraseMovers() {
    if (overdrawn_.empty()) return;
    const glm::ivec2 low = glm::clamp(glm::floor((Vec2(overdrawn_.low) + 1.0f) * (kSize / 2.0f)), 0.0f, 1.0f * kSize);
    const glm::ivec2 high = glm::clamp(glm::ceil((Vec2(overdrawn_.high) + 1.0f) * (kSize / 2.0f)), 0.0f, 1.0f * kSize);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scenery_.frame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, all_.frame);
    glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    overdrawn_ = {};
}

void ShadowMap::drawMovers(const Casters& casters, const View& view) {
    const Frustum inView(view.worldToClip);
    Casters movers;
    for (const Renderer* renderer : casters) {
        if (isKept(*renderer)) continue;
        const Bounds bounds = renderer->bounds();
        if (view.pixelsAcross(bounds) < kLeastMoverPixels) continue;
        if (!inView.touches(bounds.widened(kMoverShadowLength + std::max(bounds.low.y, 0.0f)))) continue;
        movers.push_back(renderer);
    }
    draw(all_, movers);
}

void ShadowMap::draw(const Layer& layer, const Casters& casters) {
    DrawList list;
    for (const Renderer* renderer : casters) renderer->draw(list);
    std::vector<MeshBatches::Entry> entries;
    for (const DrawList::Piece& piece : list.pieces) {
        entries.push_back({&piece, MeshCut::downTo(kLeastTexels * texelSize(), piece), 0});
        overdrawn_.include(piece.model->bounds.transformed(worldToClip_ * piece.matrix));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, layer.frame);
    meshes_.drawGrouped(entries);
}

bool ShadowMap::covers(const Bounds& bounds) const {
    return Frustum(worldToClip_).touches(bounds);
}

void ShadowMap::applyTo(const gl::Program& program) const {
    program.set("worldToShadow", glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * worldToClip_);
    program.set("shadowTexel", texelSize());
    all_.depth.bind();
}

float ShadowMap::texelSize() const {
    return 2 * range_ / kSize;
}

}  // namespace engine
