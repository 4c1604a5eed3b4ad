#pragma once

#include "engine/render/world/stamps.h"

namespace engine {

struct View;

/// Draws the particles and the bands of a draw list, in one call.
class EffectPainter {
public:
    EffectPainter();
    /// Sorts the list's quads.
    void draw(DrawList& list, const View& view);

private:
    struct Vertex {
        Vec3 position;
        Vec3 stampPoint;
        Vec4 color;  ///< Straight; the opacity is negative for what adds light.
    };

    void addQuad(const Quad& quad, const View& view);
    void addBand(const DrawList::Band& band, const View& view);
    /// Two triangles, from corners in zigzag order.
    void addPatch(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    Stamps stamps_;
    gl::Program program_;
    gl::Geometry geometry_;
    std::vector<Vertex> vertices_;
};

}  // namespace engine
