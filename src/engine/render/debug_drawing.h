#pragma once

#include <vector>

#include "engine/base/services.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

/// Outlines for developers, shown with --debug-draw and otherwise dropped at once. Each lasts for the frame in which it
/// was drawn, and takes the current colour and matrix.
class DebugDrawing {
public:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    bool enabled = false;
    Color color = kWhite;
    Mat4 matrix{1};

    void line(const Vec3& from, const Vec3& to);
    void sphere(const Vec3& center, float radius);
    void box(const Vec3& center, const Vec3& size);

    /// This frame's, in the world.
    const std::vector<Line>& lines();

private:
    void dropOldLines();

    std::vector<Line> lines_;
    std::int64_t frame_ = 0;
};

inline DebugDrawing& debugDrawing() {
    return service<DebugDrawing>();
}

}  // namespace engine
