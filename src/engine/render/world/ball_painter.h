#pragma once

#include <array>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

namespace engine {

class ShadowMap;
struct View;

/// Draws small solid balls, such as drops of blood, as discs lit for each pixel as spheres would be. Two triangles
/// each instead of a faceted ball's twenty spare a software renderer most of its work on a splash, and at this size
/// the facets could not be told apart anyway.
class BallPainter {
public:
    BallPainter();

    /// Starts anew for a frame. Without a map there are no shadows.
    void prepare(const View& view, const ShadowMap* shadows);
    /// `radius` is the ball's own, before the piece's scale.
    void add(const DrawList::Piece& piece, float radius, bool shadowed);
    /// Into the bound framebuffer, with the solid pieces' state.
    void draw();

private:
    struct Vertex {
        Vec2 corner;  ///< Of the disc's square, from -1 to 1.
        Vec4 place;   ///< The centre, and the radius.
        Vec4 paint;   ///< The colour, and 1 where it is unlit.
    };

    std::array<gl::Program, 2> programs_;  ///< Without shadows, and with them.
    std::array<std::vector<Vertex>, 2> vertices_;
    gl::Geometry geometry_;
};

}  // namespace engine
