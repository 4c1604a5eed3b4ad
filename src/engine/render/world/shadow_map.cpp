#include "engine/render/world/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>
#include <unordered_set>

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
// As shares of the shadow range: how far the map lies ahead of the camera, how far it may lag before the scenery is
// drawn for a new place, and how far before it must be there at once.
constexpr float kLead = 0.3f;
constexpr float kSlack = 0.2f;
constexpr float kMostSlack = 0.4f;
constexpr int kMoveFrames = 12;          ///< The scenery for a new place is drawn over about this many frames.
constexpr int kMostNewcomers = 40;       ///< Scenery that has appeared counts as moving until there is this much.
constexpr float kLeastTexels = 2;        ///< Smaller shapes cast no shadow.
constexpr float kLeastMoverPixels = 20;  ///< Nor does a mover that looks smaller, from corner to corner.
/// Nor do a mover's shapes that the picture leaves out for their size, as the model painter does.
constexpr float kLeastMoverShapePixels = 4;
constexpr float kMoverShadowLength = 8;  ///< One this far outside the view may still cast its shadow into it.

constexpr std::string_view kVertexSource = R"(
uniform mat4 worldToClip;
void main() {
    gl_Position = worldToClip * vec4(toWorld(vec4(position, 1.0)), 1.0);
}
)";

/// Movers are many small shapes that change every frame. Their corners are placed in the map here, where the
/// triangles turned away from the sun are left out before a software renderer would spend time on them.
constexpr std::string_view kPlacedVertexSource = R"(
layout(location = 0) in vec3 position;
void main() {
    gl_Position = vec4(position, 1.0);
}
)";
/// As the models' batches do, hand the triangles over in parts, so that they are filled while the rest are placed.
constexpr std::size_t kTrianglesPerFlush = 8000;

/// Joins those that overlap where that covers no more than the two did apart.
template <class Rect>
std::vector<Rect> merged(std::vector<Rect> rects) {
    std::erase_if(rects, [](const Rect& rect) { return rect.empty(); });
    for (bool joinedAny = true; joinedAny;) {
        joinedAny = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = rects.size() - 1; j > i; --j) {
                const Rect both = rects[i].joined(rects[j]);
                if (both.area() > rects[i].area() + rects[j].area()) continue;
                rects[i] = both;
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                joinedAny = true;
            }
        }
    }
    return rects;
}

}  // namespace

ShadowMap::Layer::Layer() : depth(glm::ivec2(kSize), GL_DEPTH_COMPONENT16) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.id(), 0);
}

bool ShadowMap::Rect::overlaps(const Rect& other) const {
    return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
}

ShadowMap::Rect ShadowMap::Rect::joined(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {glm::min(low, other.low), glm::max(high, other.high)};
}

ShadowMap::ShadowMap()
    : program_(std::string(MeshBatches::kInputs).append(kVertexSource), "void main() {}"),
      placedProgram_(kPlacedVertexSource, "void main() {}"),
      placedCorners_(sizeof(Vec3), {{3, GL_FLOAT, 0}}) {}

void ShadowMap::plan(const View& view) {
    plan_.wanted = aimFor(view);
    const Aim& wanted = plan_.wanted;
    const bool relit = wanted.range != aim_.range || wanted.sunAngles != aim_.sunAngles;
    plan_.elsewhere = relit || distance(wanted.center, aim_.center) >= kMostSlack * wanted.range;
}

void ShadowMap::update(const View& view) {
    if (plan_.elsewhere) {
        move_.reset();
        aim_ = plan_.wanted;
    } else if (move_ && move_->done) {
        finishMove();
    }
    const Casters casters = gather(view, aim_);
    plan_.scenery.clear();
    std::ranges::copy_if(casters, std::back_inserter(plan_.scenery),
                         [](const Renderer* caster) { return caster->isScenery(); });
    placeMovers(moversAmong(casters, view), view);

    glViewport(0, 0, kSize, kSize);
    gl::setSolidState();
    program_.use();
    if (plan_.elsewhere) {
        redrawScenery(plan_.scenery);
    } else {
        followScenery(plan_.scenery);
        const Aim& wanted = plan_.wanted;
        // The spares are cleared for a move, so not while one shows.
        if (!move_ && distance(wanted.center, aim_.center) >= kSlack * wanted.range && sparesAreFree()) {
            startMove(wanted);
        }
        if (move_) continueMove(view);
    }
    const int copy = all_[0].depth.id() == shownDepth_ ? 1 : 0;
    drawnDepth_ = all_[copy].depth.id();
    drawnAim_ = aim_;
    eraseMovers(copy);
    drawMovers(copy);
}

void ShadowMap::show() {
    shownDepth_ = drawnDepth_;
    shownAim_ = drawnAim_;
}

ShadowMap::Aim ShadowMap::aimFor(const View& view) const {
    Aim aim;
    aim.range = view.air.shadowRange;
    aim.center = flat(view.eye + view.rotation * kForward * kLead * aim.range);
    aim.sunAngles = view.air.sunAngles;

    // Moving by whole texels keeps the edges of the shadows as they were.
    const float texel = 2 * aim.range / kSize;
    const Quat toSun = conjugate(fromAngles(aim.sunAngles));
    const Vec3 origin = glm::round(toSun * aim.center / texel) * texel;
    const Mat4 projection = glm::orthoLH_NO(-aim.range, aim.range, -aim.range, aim.range, -kDepthReach, kDepthReach);
    aim.worldToClip = glm::translate(projection, -origin) * glm::mat4_cast(toSun);
    return aim;
}

ShadowMap::Casters ShadowMap::gather(const View& view, const Aim& aim) const {
    const Frustum area(aim.worldToClip);
    Casters casters;
    roster<Renderer>().forEach([&](const Renderer& renderer) {
        if (!renderer.castsShadow || !renderer.material.isSolid() || !view.sees(renderer.object().layer())) return;
        if (area.touches(renderer.bounds())) casters.push_back(&renderer);
    });
    return casters;
}

/// Draws the copies that take the movers too, so that none need be copied from the scenery.
void ShadowMap::redrawScenery(const Casters& scenery) {
    const std::array<const Layer*, 3> layers{&scenery_, &all_[0], &all_[1]};
    for (const Layer* layer : layers) {
        glBindFramebuffer(GL_FRAMEBUFFER, layer->frame);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    kept_.clear();
    draw(layers, aim_.worldToClip, scenery, &kept_);
    overdrawn_ = {};
}

/// Cuts out what has gone, and adds what has come once there is enough of it.
void ShadowMap::followScenery(const Casters& scenery) {
    Casters newcomers;
    std::unordered_set<const Renderer*> present;
    for (const Renderer* renderer : scenery) {
        if (isKept(*renderer)) {
            present.insert(renderer);
        } else {
            newcomers.push_back(renderer);
        }
    }
    std::vector<Rect> holes;
    std::erase_if(kept_, [&](const auto& entry) {
        if (present.contains(entry.first)) return false;
        holes.push_back(entry.second.rect);
        return true;
    });
    if (!holes.empty()) repair(merged(std::move(holes)), scenery);
    if (adoptsNewcomers(scenery)) {
        Contents added;
        draw(std::array{&std::as_const(scenery_)}, aim_.worldToClip, newcomers, &added);
        for (const auto& [renderer, drawn] : added) overdraw(drawn.rect);
        kept_.merge(added);
    }
}

/// Clears the holes, and draws into them again what is kept round them.
void ShadowMap::repair(const std::vector<Rect>& holes, const Casters& scenery) {
    redrawWithin(scenery_, holes, scenery);
    for (const Rect& hole : holes) overdraw(hole);
}

void ShadowMap::redrawWithin(const Layer& layer, const std::vector<Rect>& rects, const Casters& scenery) {
    redrawWithin(layer, rects, scenery, kept_, aim_);
}

void ShadowMap::redrawWithin(const Layer& layer, const std::vector<Rect>& rects, const Casters& scenery,
                             const Contents& contents, const Aim& aim) {
    glEnable(GL_SCISSOR_TEST);
    for (const Rect& rect : rects) {
        glBindFramebuffer(GL_FRAMEBUFFER, layer.frame);
        glScissor(rect.low.x, rect.low.y, rect.high.x - rect.low.x, rect.high.y - rect.low.y);
        glClear(GL_DEPTH_BUFFER_BIT);
        Casters neighbours;
        for (const Renderer* renderer : scenery) {
            const auto found = contents.find(renderer);
            if (found != contents.end() && found->second.rect.overlaps(rect)) neighbours.push_back(renderer);
        }
        draw(std::array{&layer}, aim.worldToClip, neighbours, nullptr);
    }
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::startMove(const Aim& aim) {
    move_.emplace(Move{aim, {}});
}

bool ShadowMap::sparesAreFree() const {
    return std::ranges::none_of(spare_, [this](const Layer& layer) { return layer.depth.id() == shownDepth_; });
}

void ShadowMap::continueMove(const View& view) {
    Casters scenery = gather(view, move_->aim);
    std::erase_if(scenery, [](const Renderer* caster) { return !caster->isScenery(); });
    Casters due;
    Casters drawn;
    for (const Renderer* renderer : scenery) {
        const auto found = move_->drawn.find(renderer);
        const bool isDrawn = found != move_->drawn.end() && found->second.serial == renderer->object().serial();
        (isDrawn ? drawn : due).push_back(renderer);
    }
    // The copies that the movers are added to are drawn alike, so that none need be copied from the scenery at once.
    const std::array<const Layer*, 3> layers{&next_, &spare_[0], &spare_[1]};
    const auto clearedLayers = [&] { return std::span(layers).first(static_cast<std::size_t>(move_->cleared)); };
    // What has gone since it was drawn is cut out of the copies that have it, and drawn again when it comes back: a
    // copy cleared meanwhile would otherwise lack it for good, and another that takes its place would leave it.
    if (drawn.size() < move_->drawn.size()) {
        const std::unordered_set<const Renderer*> present(drawn.begin(), drawn.end());
        std::vector<Rect> holes;
        std::erase_if(move_->drawn, [&](const auto& entry) {
            if (present.contains(entry.first)) return false;
            holes.push_back(entry.second.rect);
            return true;
        });
        const std::vector<Rect> merges = merged(std::move(holes));
        for (const Layer* layer : clearedLayers()) redrawWithin(*layer, merges, drawn, move_->drawn, move_->aim);
    }
    if (move_->cleared < std::ssize(layers)) {
        const Layer& layer = *layers[move_->cleared++];
        glBindFramebuffer(GL_FRAMEBUFFER, layer.frame);
        glClear(GL_DEPTH_BUFFER_BIT);
        draw(std::array{&layer}, move_->aim.worldToClip, drawn, nullptr);
    }
    const std::size_t share = (scenery.size() + kMoveFrames - 1) / kMoveFrames;
    if (due.size() > share) {
        due.resize(share);
    } else {
        move_->done = move_->cleared == std::ssize(layers);
    }
    draw(clearedLayers(), move_->aim.worldToClip, due, &move_->drawn);
}

/// The new place is ready: its scenery replaces the old, and what has changed since it was drawn is followed next.
void ShadowMap::finishMove() {
    std::swap(scenery_, next_);
    std::swap(all_, spare_);
    aim_ = move_->aim;
    kept_ = std::move(move_->drawn);
    move_.reset();
    overdrawn_ = {};
}

void ShadowMap::overdraw(const Rect& rect) {
    for (std::vector<Rect>& rects : overdrawn_) rects.push_back(rect);
}

/// Brings the scenery back where the copy differs from it, by drawing it again there. A software renderer may be
/// drawing this on another thread than the main one, where reading from a picture that it draws, or copying one, is
/// not safe.
void ShadowMap::eraseMovers(int copy) {
    redrawWithin(all_[copy], merged(std::move(overdrawn_[copy])), plan_.scenery);
    overdrawn_[copy].clear();
}

bool ShadowMap::adoptsNewcomers(const Casters& scenery) const {
    return std::ranges::count_if(scenery, [this](const Renderer* renderer) { return !isKept(*renderer); }) >
           kMostNewcomers;
}

ShadowMap::Casters ShadowMap::moversAmong(const Casters& casters, const View& view) const {
    // The update draws all the scenery anew for a new place, and adds what has come once there is enough of it.
    const bool keepsAllScenery = plan_.elsewhere || adoptsNewcomers(plan_.scenery);
    const Frustum inView(view.worldToClip);
    Casters movers;
    for (const Renderer* renderer : casters) {
        if (renderer->isScenery() && (keepsAllScenery || isKept(*renderer))) continue;
        const Bounds bounds = renderer->bounds();
        if (view.pixelsAcross(bounds) < kLeastMoverPixels) continue;
        if (!inView.touches(bounds.widened(kMoverShadowLength + std::max(bounds.low.y, 0.0f)))) continue;
        movers.push_back(renderer);
    }
    return movers;
}

void ShadowMap::draw(std::span<const Layer* const> layers, const Mat4& worldToClip, const Casters& casters,
                     Contents* drawn) {
    if (casters.empty()) return;
    DrawList list;
    std::vector<Rect> unused;
    std::vector<MeshBatches::Entry> entries = entriesOf(list, worldToClip, casters, drawn, unused, nullptr);
    program_.set("worldToClip", worldToClip);
    for (const Layer* layer : layers) {
        glBindFramebuffer(GL_FRAMEBUFFER, layer->frame);
        meshes_.drawGrouped(entries);
    }
}

std::vector<MeshBatches::Entry> ShadowMap::entriesOf(DrawList& list, const Mat4& worldToClip, const Casters& casters,
                                                     Contents* drawn, std::vector<Rect>& rects,
                                                     const View* view) const {
    for (const Renderer* renderer : casters) {
        const std::size_t first = list.pieces.size();
        renderer->draw(list);
        Bounds clip;
        for (std::size_t i = first; i < list.pieces.size(); ++i) {
            clip.include(list.pieces[i].model->bounds.transformed(worldToClip * list.pieces[i].matrix));
        }
        const Rect rect = rectOf(clip);
        if (drawn) {
            drawn->insert_or_assign(renderer, Drawn{renderer->object().serial(), rect});
        } else {
            rects.push_back(rect);
        }
    }
    std::vector<MeshBatches::Entry> entries;
    for (const DrawList::Piece& piece : list.pieces) {
        float leastSize = kLeastTexels * texelSize(aim_);
        if (view) {
            const Bounds bounds = piece.model->bounds.transformed(piece.matrix);
            leastSize =
                std::max(leastSize, kLeastMoverShapePixels * bounds.distanceTo(view->eye) / view->pixelsPerUnit);
        }
        entries.push_back({&piece, MeshCut::downTo(leastSize, piece), 0});
    }
    return entries;
}

/// Places the movers' corners in the map, and keeps the triangles that face the sun.
void ShadowMap::placeMovers(const Casters& movers, const View& view) {
    std::vector<Vec3>& corners = plan_.corners;
    std::vector<std::uint32_t>& triangles = plan_.triangles;
    corners.clear();
    triangles.clear();
    plan_.rects.clear();
    DrawList list;
    for (const MeshBatches::Entry& entry : entriesOf(list, aim_.worldToClip, movers, nullptr, plan_.rects, &view)) {
        const DrawList::Piece& piece = *entry.piece;
        const Outline& outline = outlineOf(*piece.model, entry.cut.detail);
        const Mat4 toClip = aim_.worldToClip * piece.matrix;
        const auto first = static_cast<std::uint32_t>(corners.size());
        for (const std::uint32_t corner : outline.corners) {
            corners.push_back(Vec3(toClip * Vec4(piece.model->vertices[corner].position, 1)));
        }
        // Seen from the sun, a triangle that faces it turns clockwise, or anticlockwise where the shape is mirrored.
        const float keptTurn = determinant(glm::mat3(piece.matrix)) < 0 ? 1.0f : -1.0f;
        for (std::size_t i = 0; i < outline.triangles.size(); i += 3) {
            const std::uint32_t a = first + outline.triangles[i];
            const std::uint32_t b = first + outline.triangles[i + 1];
            const std::uint32_t c = first + outline.triangles[i + 2];
            const Vec2 ab = Vec2(corners[b] - corners[a]);
            const Vec2 ac = Vec2(corners[c] - corners[a]);
            if ((ab.x * ac.y - ab.y * ac.x) * keptTurn <= 0) continue;
            triangles.insert(triangles.end(), {a, b, c});
        }
    }
}

/// Draws the placed triangles in a few calls.
void ShadowMap::drawMovers(int copy) {
    std::ranges::copy(plan_.rects, std::back_inserter(overdrawn_[copy]));
    const std::vector<std::uint32_t>& triangles = plan_.triangles;
    if (triangles.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, all_[copy].frame);
    placedProgram_.use();
    placedCorners_.setVertices(plan_.corners);
    placedCorners_.bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, placedTriangles_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(triangles).size_bytes(), triangles.data(), GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    for (std::size_t first = 0; first < triangles.size(); first += 3 * kTrianglesPerFlush) {
        const std::size_t count = std::min(3 * kTrianglesPerFlush, triangles.size() - first);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
        if (first + count < triangles.size()) glFlush();
    }
    glEnable(GL_CULL_FACE);
    program_.use();
}

const ShadowMap::Outline& ShadowMap::outlineOf(const Model& model, int detail) {
    const auto [entry, isNew] = outlines_.try_emplace({&model, detail});
    Outline& outline = entry->second;
    if (isNew) {
        std::unordered_map<std::uint32_t, std::uint32_t> places;
        for (const std::uint32_t corner : model.details[detail]) {
            const auto [place, added] = places.try_emplace(corner, static_cast<std::uint32_t>(outline.corners.size()));
            if (added) outline.corners.push_back(corner);
            outline.triangles.push_back(place->second);
        }
    }
    return outline;
}

bool ShadowMap::isKept(const Renderer& renderer) const {
    const auto found = kept_.find(&renderer);
    return found != kept_.end() && found->second.serial == renderer.object().serial();
}

ShadowMap::Rect ShadowMap::rectOf(const Bounds& clip) const {
    if (clip.empty()) return {};
    const auto texels = [](Vec3 point) { return (Vec2(point) + 1.0f) * (kSize / 2.0f); };
    return {glm::clamp(glm::ivec2(glm::floor(texels(clip.low))), 0, kSize),
            glm::clamp(glm::ivec2(glm::ceil(texels(clip.high))), 0, kSize)};
}

bool ShadowMap::covers(const Bounds& bounds) const {
    return isShowing() && Frustum(shownAim_.worldToClip).touches(bounds);
}

void ShadowMap::applyTo(const gl::Program& program) const {
    program.set("worldToShadow", glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * shownAim_.worldToClip);
    program.set("shadowTexel", texelSize(shownAim_));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shownDepth_);
}

float ShadowMap::texelSize(const Aim& aim) {
    return 2 * aim.range / kSize;
}

}  // namespace engine
