#pragma once

#include "engine/render/gl.h"

namespace engine {

struct View;

/// Fills what nothing solid covers with the sky's gradient and its clouds.
class SkyPainter {
public:
    SkyPainter();
    void draw(const View& view) const;

private:
    gl::Program program_;
    gl::Geometry geometry_;
    int vertexCount_ = 0;
};

}  // namespace engine
