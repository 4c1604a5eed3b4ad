#pragma once

#include <array>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

namespace engine {

class ShadowMap;
struct View;

/// Draws the solid balls that look small, such as the drops and smoke of a splash, as squares that face the camera
/// and are shaded as a sphere would be: two triangles each, where their meshes have up to ten times as many. A software
/// renderer works out and sorts every triangle that it is handed on the calling thread, and many small balls would
/// spend most of a frame there.
class BallPainter {
public:
    BallPainter();

    /// Forgets the last frame's balls, and lights the programs. Without a map there are no shadows.
    void prepare(const View& view, const ShadowMap* shadows);
    /// Takes the piece if it is a ball that looks at most kLargestPixels across from `pixelSize` (world units for one
    /// pixel at its distance); says whether it did.
    bool take(const DrawList::Piece& piece, float pixelSize, bool shadowed);
    void draw(bool shadowed);

private:
    /// Up to this size a disc looks as round as the ball's finest mesh, and costs less; any larger and its flat depth
    /// would show where it meets other things.
    static constexpr float kLargestPixels = 16;

    struct Corner {
        Vec4 sphere;  ///< The centre, and the radius.
        Vec2 corner;  ///< From -1 to 1 along the camera's right and up.
        Vec4 paint;   ///< The colour, and 1 if it is unlit.
    };

    void indexUpTo(std::size_t balls);

    std::array<gl::Program, 2> programs_;  ///< Without and with shadows.
    std::array<std::vector<Corner>, 2> corners_;
    gl::Geometry geometry_;
    gl::Name indices_{glGenBuffers, glDeleteBuffers};
    std::size_t indexed_ = 0;    ///< Balls that the indices reach.
    bool multisampled_ = false;  ///< Whether the picture has several samples to a pixel, which smooth the rims.
};

}  // namespace engine
