/*
 * Turns a path of world points into a band whose width, colour and pattern change along its
 * length. Both `bounds` and `draw` ask the subclass for its path afresh: either its given points,
 * or the object's position followed by the marks it left behind. Those marks are added and aged
 * once a frame, newest first, so old ones leave from the back.
 */
#include "engine/render/line_renderer.h"

#include "engine/scene/scene.h"

namespace engine {

namespace {

constexpr float kLeastMarkDistance = 0.05f;

}  // namespace

Bounds BandRenderer::bounds() const {
    Bounds bounds;
    for (const Vec3& point : path()) bounds.include(point);
    return bounds.widened(std::max(startWidth, endWidth) / 2);
}

void BandRenderer::draw(DrawList& list) const {
    const std::vector<Vec3> points = path();
    std::vector<float> travelled{0};
    for (std::size_t i = 1; i < points.size(); ++i)
        travelled.push_back(travelled.back() + distance(points[i - 1], points[i]));
    // A path with no points, or with all of them in one place, has no length to divide by below.
    if (travelled.back() <= 0) return;

    DrawList::Band band{.pattern = pattern, .additive = material.blend == Blend::Additive};
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Points at 0, 1 and 4 along the way get shares of 0, 0.25 and 1, so uneven spacing does
        // not distort the band.
        const float share = travelled[i] / travelled.back();
        // The last value places the pattern: a scale of 3 and an offset of 2.25 make it run from
        // 0.25 to 3.25.
        band.points.push_back({points[i], blend(startWidth, endWidth, share),
                               blend(startColor, endColor, share) * material.color,
                               share * material.textureScale.x + glm::fract(material.textureOffset.x)});
    }
    list.bands.push_back(std::move(band));
}

void BandRenderer::describe(Description<BandRenderer>& d) {
    d.extends<Renderer>();
    SETTINGS(d, startWidth, endWidth, startColor, endColor, pattern);
}

std::vector<Vec3> LineRenderer::path() const {
    std::vector<Vec3> path = points;
    if (local) std::ranges::transform(path, path.begin(), [&](const Vec3& point) { return object().toWorld(point); });
    return path;
}

void LineRenderer::describe(Description<LineRenderer>& d) {
    d.extends<BandRenderer>();
    SETTINGS(d, points, local);
}

void Trail::onEnable() {
    BandRenderer::onEnable();
    // Marks from before it was disabled would draw a band from the old place to the new one.
    clear();
}

void Trail::onLateFrame() {
    const Vec3 here = object().position();
    while (!marks_.empty() && gameTime() - marks_.back().madeAt > time) marks_.pop_back();
    if (marks_.empty() || distance(marks_.front().position, here) >= kLeastMarkDistance) {
        marks_.insert(marks_.begin(), {here, gameTime()});
    }
}

std::vector<Vec3> Trail::path() const {
    std::vector<Vec3> path{object().position()};
    for (const Mark& mark : marks_) {
        // A mark made this frame lies just where the object is, and would add a stretch of no
        // length.
        if (mark.position != path.back()) path.push_back(mark.position);
    }
    return path;
}

void Trail::describe(Description<Trail>& d) {
    d.extends<BandRenderer>();
    SETTINGS(d, time);
}

}  // namespace engine
