#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl.h"

namespace engine {

/// An off-screen picture with a depth buffer, and optionally smooth edges.
class RenderTarget {
public:
    RenderTarget(glm::ivec2 size, bool smooth);

    glm::ivec2 size() const { return texture_.size(); }
    /// Drawing goes here from now on.
    void bind() const;
    /// Call when the drawing is done, before any of the three below.
    void resolve() const;

    const gl::Texture& texture() const { return texture_; }
    void copyToWindow() const;
    /// RGBA, the top row first.
    std::vector<std::uint8_t> pixels() const;

private:
    struct Multisampled {
        gl::Name frame{glGenFramebuffers, glDeleteFramebuffers};
        gl::Name color{glGenRenderbuffers, glDeleteRenderbuffers};
    };

    void copy(GLuint from, GLuint to) const;

    gl::Texture texture_;
    gl::Name frame_{glGenFramebuffers, glDeleteFramebuffers};
    gl::Name depth_{glGenRenderbuffers, glDeleteRenderbuffers};
    std::optional<Multisampled> multisampled_;
};

}  // namespace engine
