#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

namespace engine {

/// The pictures of particle shapes and line patterns, as the layers of one texture that repeats along x. Red is how
/// much a texel covers, green how white-hot it is.
class Stamps {
public:
    Stamps();

    void bind() const;
    static float layerOf(QuadShape shape);
    static float layerOf(LinePattern pattern);

private:
    gl::Name texture_{glGenTextures, glDeleteTextures};
};

}  // namespace engine
