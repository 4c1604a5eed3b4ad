/*
 * Turns polygons given in an object's own space into the vertices, indices and texture runs of a
 * CanvasMesh. `enter` builds up the axes and origin and `cut` adds half-planes, which `polygon`
 * applies to its corners before `emit` appends what is left. `band` writes to the mesh directly
 * when there are no cuts. `cover` and `veil` record what boxes hide or tint, and both depend on
 * what the mesh already holds, so their place among the drawing calls matters.
 */
#include "engine/render/canvas/pen.h"

#include <array>

namespace engine {
namespace {

constexpr float kSmallestScale = 0.01f;

// Walks the edges of the loop and keeps the corners on the inner side, adding a new one wherever
// an edge crosses the line. The order round the loop is kept, which the fan in `emit` relies on.
std::vector<Pen::Corner> keptBy(const Vec3& cut, std::span<const Pen::Corner> corners) {
    std::vector<Pen::Corner> kept;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Pen::Corner& a = corners[i];
        const Pen::Corner& b = corners[(i + 1) % corners.size()];
        const float sideA = dot(cut, Vec3(a.position, 1));
        const float sideB = dot(cut, Vec3(b.position, 1));
        if (sideA >= 0) kept.push_back(a);
        if ((sideA >= 0) == (sideB >= 0)) continue;
        // The sides differ in sign here, so the divisor is never zero. With sides 3 and -1, t is
        // 0.75: the crossing lies three quarters of the way to b.
        const float t = sideA / (sideA - sideB);
        kept.push_back({blend(a.position, b.position, t), blend(a.uv, b.uv, t), blend(a.color, b.color, t)});
    }
    return kept;
}

}  // namespace

void Pen::enter(const glm::mat2& axes, Vec2 origin) {
    // The new origin is given in the old space, so it must be added before the axes change.
    origin_ += axes_ * origin;
    axes_ = axes_ * axes;
}

void Pen::cut(Vec2 point, Vec2 normal) {
    // The line's direction is transformed rather than its normal, which uneven scaling would tilt.
    // Turning it back by a quarter gives the normal, and the determinant's sign keeps it on the
    // right side when the axes mirror.
    const Vec2 along = axes_ * Vec2(normal.y, -normal.x);
    const Vec2 across = Vec2(-along.y, along.x) * glm::sign(determinant(axes_));
    cuts_.emplace_back(across, -dot(across, origin_ + axes_ * point));
}

void Pen::clip(const Area& area) {
    cut(area.low, {1, 0});
    cut(area.low, {0, 1});
    cut(area.high, {-1, 0});
    cut(area.high, {0, -1});
}

float Pen::scale() const {
    // The lower limit keeps the division in `pixel` and the logarithm in `resolution` finite for
    // an object scaled to nothing.
    return std::max({length(axes_[0]), length(axes_[1]), kSmallestScale});
}

float Pen::pixel() const {
    return 1 / (density_ * scale());
}

float Pen::resolution() const {
    // Steps are half powers of two, from 0.5 to about 2.83 times the density. A scale of 1.1 gives
    // 0 and so a factor of 1, while 1.5 gives 1 and a factor of about 1.41.
    const float halfOctaves = std::round(2 * std::log2(scale()));
    return density_ * std::exp2(std::clamp(halfOctaves, -2.0f, 3.0f) / 2);
}

Vec2 Pen::snapped(Vec2 point) const {
    // Rounds on the canvas, not in the object's space: with density 2, origin 0.3 and point 1, 2.6
    // rounds to 3, and the result is 1.2.
    return axes_ == glm::mat2(1) ? glm::round((origin_ + point) * density_) / density_ - origin_ : point;
}

void Pen::quad(const Patch& patch, const Area& area, const Color& color) const {
    if (!patch.texture) return;
    const auto corner = [&](float x, float y) { return Corner{area.at({x, y}), patch.uv.at({x, y}), color}; };
    polygon(patch.texture, std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

void Pen::polygon(const gl::Texture* texture, std::span<const Corner> corners) const {
    std::vector<Corner> placed(corners.begin(), corners.end());
    for (Corner& corner : placed) corner.position = origin_ + axes_ * corner.position;
    for (const Vec3& cut : cuts_) {
        const auto outside = [&](const Corner& corner) { return dot(cut, Vec3(corner.position, 1)) < 0; };
        // The copy is made only when some corner is outside. Too few corners for a triangle may
        // remain, and then nothing is emitted.
        if (std::ranges::any_of(placed, outside)) placed = keptBy(cut, placed);
    }
    if (placed.size() >= 3) emit(texture, placed);
}

void Pen::band(std::span<const Corner> inner, std::span<const Corner> outer) const {
    const std::size_t count = inner.size();
    // Cuts can change the number of corners, so shared vertices are possible only without them.
    // `outer` must be at least as long as `inner`.
    if (!cuts_.empty()) {
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t next = (i + 1) % count;
            polygon(nullptr, std::array{inner[i], outer[i], outer[next], inner[next]});
        }
        return;
    }
    if (mesh_->runs.empty() || mesh_->runs.back().texture) mesh_->runs.push_back({nullptr, 0});
    const auto first = static_cast<std::uint32_t>(mesh_->vertices.size());
    for (std::size_t i = 0; i < count; ++i) {
        for (const Corner& corner : {inner[i], outer[i]}) {
            mesh_->vertices.push_back(vertexFor({origin_ + axes_ * corner.position, corner.uv, corner.color}));
        }
    }
    // The same triangles as the polygons', each fanned from its inner corner.
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t in = first + 2 * i;
        // The last pair joins the first again: with four pairs from vertex 0, the last one starts
        // at 6 and its next is 0.
        const std::uint32_t next = first + 2 * ((i + 1) % static_cast<std::uint32_t>(count));
        mesh_->indices.insert(mesh_->indices.end(), {in, in + 1, next + 1, in, next + 1, next});
    }
    mesh_->runs.back().count += static_cast<int>(6 * count);
}

void Pen::cover(const Area& area) const {
    if (!cuts_.empty() || opacity < 1 || area.size().x <= 0 || area.size().y <= 0 || axes_[0].y != 0 || axes_[1].x != 0)
        return;
    const Vec2 a = onSheet(area.low);
    const Vec2 b = onSheet(area.high);
    // Only the first cover sets this. Triangles added between two covers lie over the first, so
    // they must not count as hidden.
    if (mesh_->covers.empty()) mesh_->coveredIndices = mesh_->indices.size();
    mesh_->covers.push_back({glm::min(a, b), glm::max(a, b)});
}

bool Pen::veil(const Area& area, const Color& color) const {
    const Area& whole = mesh_->whole;
    if (whole.size().x <= 0 || !mesh_->vertices.empty() || !cuts_.empty() || axes_[0].y != 0 || axes_[1].x != 0) {
        return false;
    }
    const Vec2 a = onSheet(area.low);
    const Vec2 b = onSheet(area.high);
    if (glm::any(glm::greaterThan(glm::min(a, b), whole.low)) || glm::any(glm::lessThan(glm::max(a, b), whole.high))) {
        return false;
    }
    // Over any veil kept before.
    const Vec4 over = premultiplied(color);
    // Two black veils of opacity 0.5 add up to 0.5 + 0.5 * 0.5 = 0.75.
    mesh_->veil = over + mesh_->veil * (1 - over.a);
    return true;
}

Vec2 Pen::onSheet(Vec2 point) const {
    return Vec2(*sheet_ * Vec4(origin_ + axes_ * point, 0, 1));
}

void Pen::emit(const gl::Texture* texture, std::span<const Corner> corners) const {
    // Neighbouring polygons with the same texture share a run, and so one draw call. The corners
    // must already be on the canvas and cut.
    if (mesh_->runs.empty() || mesh_->runs.back().texture != texture) mesh_->runs.push_back({texture, 0});
    const auto first = static_cast<std::uint32_t>(mesh_->vertices.size());
    for (const Corner& corner : corners) mesh_->vertices.push_back(vertexFor(corner));
    // A fan from the first corner.
    for (std::uint32_t corner = first + 1; corner + 1 < mesh_->vertices.size(); ++corner) {
        mesh_->indices.insert(mesh_->indices.end(), {first, corner, corner + 1});
        mesh_->runs.back().count += 3;
    }
}

Vec4 Pen::premultiplied(const Color& color) const {
    const Vec3 rgb = gl::rgb(color);
    // The weights add up to 1, so a colour that is already grey stays as it is.
    const Vec3 grey(dot(rgb, Vec3(0.3f, 0.55f, 0.15f)));
    const Vec3 shown = glm::clamp(blend(rgb, grey, greyness) * brightness, 0.0f, 1.0f);
    return Vec4(shown, 1) * clamp01(color.a * opacity);
}

CanvasMesh::Vertex Pen::vertexFor(const Corner& corner) const {
    return {Vec3(*sheet_ * Vec4(corner.position, 0, 1)), corner.uv,
            glm::u8vec4(premultiplied(corner.color) * 255.0f + 0.5f)};
}

}  // namespace engine
