/*
 * Collects coloured line segments for the current frame, breaking spheres and boxes into the edges
 * of their faces. Both writing and reading first drop what an earlier frame left.
 */
#include "engine/render/debug_drawing.h"

#include "engine/render/shapes/shapes.h"
#include "engine/scene/clock.h"

namespace engine {

namespace {

constexpr int kSphereSides = 8;

// Closes each face's loop with the modulo. An edge shared by two faces is drawn twice.
void outline(DebugDrawing& drawing, const Vec3& center, const shapes::Faces& faces) {
    for (const shapes::Face& face : faces) {
        for (std::size_t i = 0; i < face.size(); ++i)
            drawing.line(center + face[i], center + face[(i + 1) % face.size()]);
    }
}

}  // namespace

void DebugDrawing::line(const Vec3& from, const Vec3& to) {
    if (!enabled) return;
    dropOldLines();
    lines_.push_back({Vec3(matrix * Vec4(from, 1)), Vec3(matrix * Vec4(to, 1)), color});
}

void DebugDrawing::sphere(const Vec3& center, float radius) {
    // The shape takes its full size, hence twice the radius.
    if (enabled) outline(*this, center, shapes::sphere(Vec3(2 * radius), kSphereSides));
}

void DebugDrawing::box(const Vec3& center, const Vec3& size) {
    if (enabled) outline(*this, center, shapes::box(size, 0));
}

const std::vector<DebugDrawing::Line>& DebugDrawing::lines() {
    // Without this, old lines would stay in a frame that draws none.
    dropOldLines();
    return lines_;
}

void DebugDrawing::dropOldLines() {
    const std::int64_t now = service<Clock>().frame;
    if (frame_ != now) lines_.clear();
    frame_ = now;
}

}  // namespace engine
