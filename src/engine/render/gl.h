#pragma once

// Small owners of OpenGL ES 3 objects, for the painters. They need a current context from birth to death.
// Every pass blends premultiplied colours, and sets the depth, culling and blending state that it needs.

#include <GLES3/gl3.h>

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine::gl {

/// The name of one GL object, freed with its owner.
class Name {
public:
    using Make = void (*)(GLsizei, GLuint*);
    using Free = void (*)(GLsizei, const GLuint*);

    Name(Make make, Free free) : free_(free) { make(1, &id_); }
    Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)), free_(other.free_) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }
    ~Name() { free_(1, &id_); }

    operator GLuint() const { return id_; }

private:
    GLuint id_ = 0;
    Free free_;
};

/// A vertex and a fragment shader. The sources leave out the version and precision lines.
class Program {
public:
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    void use() const { glUseProgram(name_); }
    // These need it to be in use.
    void set(const char* uniform, int value) const;
    void set(const char* uniform, float value) const;
    void set(const char* uniform, const Vec2& value) const;
    void set(const char* uniform, const Vec3& value) const;
    void set(const char* uniform, const Vec4& value) const;
    void set(const char* uniform, const Mat4& value) const;

private:
    Name name_;
};

/// One input of a vertex shader. Bytes are read as fractions.
struct Attribute {
    int components;
    GLenum type;
    std::size_t offset;
};

/// Vertices of one layout, whose attributes take the locations from 0 up.
class Geometry {
public:
    Geometry(std::size_t stride, std::initializer_list<Attribute> layout);

    template <class Vertices>
    void setVertices(const Vertices& vertices) {
        upload(std::as_bytes(std::span(vertices)));
    }
    /// Before a draw call.
    void bind() const { glBindVertexArray(array_); }

private:
    void upload(std::span<const std::byte> bytes);

    Name array_{glGenVertexArrays, glDeleteVertexArrays};
    Name vertices_{glGenBuffers, glDeleteBuffers};
};

/// A smoothly filtered image that is clamped at its edges.
class Texture {
public:
    /// `format` is a sized one such as GL_RGBA8. The contents start out undefined.
    explicit Texture(glm::ivec2 size, GLenum format = GL_RGBA8);

    /// Fills a rectangle from tightly packed RGBA bytes.
    void write(glm::ivec2 corner, glm::ivec2 size, const void* pixels);
    void bind(int unit = 0) const;
    glm::ivec2 size() const { return size_; }
    GLuint id() const { return name_; }

private:
    Name name_{glGenTextures, glDeleteTextures};
    glm::ivec2 size_;
};

void setEnabled(GLenum capability, bool enabled);
/// Tests and writes depth, leaves out back faces, and does not blend.
void setSolidState();
/// Tests depth without writing it, draws both sides, and blends.
void setBlendedState();

inline Vec3 rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

}  // namespace engine::gl
