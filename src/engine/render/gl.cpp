/*
 * Builds shader programs, records vertex layouts, fills buffers and textures, and switches between
 * two sets of drawing state. What is bound or in use belongs to the current context, not to these
 * objects: the methods that upload data bind their own target first, while setting a uniform acts
 * on whichever program is in use. A shader that does not compile or link ends in a DisplayError.
 */
#include "engine/render/gl.h"

#include <array>
#include <string>

#include "engine/render/display.h"

namespace engine::gl {

namespace {

// GLSL wants the version on the very first line, so this goes before the body.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";

void attachShader(GLuint program, GLenum stage, std::string_view body) {
    const std::string source = std::string(kPreamble).append(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // The program keeps it alive.

    // The shader can still be queried after its deletion, because it is only marked for it while
    // attached.
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    // GL cuts a longer report to fit and ends it with a zero.
    std::array<char, 512> report{};
    glGetShaderInfoLog(shader, report.size(), nullptr, report.data());
    throw DisplayError(std::string("The graphics driver rejects a shader; try updating it: ") + report.data());
}

}  // namespace

// The lambdas give the single-object calls the array form that Name expects. As name_ is complete
// before the body runs, a throw from there still frees the program.
Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : name_([](GLsizei, GLuint* id) { *id = glCreateProgram(); },
            [](GLsizei, const GLuint* id) { glDeleteProgram(*id); }) {
    attachShader(name_, GL_VERTEX_SHADER, vertexSource);
    attachShader(name_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) throw DisplayError("The graphics driver cannot link a shader; try updating it.");
}

// GL ignores a location of -1, so a uniform that the shader lacks or that was optimised away is
// skipped silently.
void Program::set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(name_, uniform), value);
}

void Program::set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(name_, uniform), value);
}

void Program::set(const char* uniform, const Vec2& value) const {
    glUniform2fv(glGetUniformLocation(name_, uniform), 1, &value.x);
}

void Program::set(const char* uniform, const Vec3& value) const {
    glUniform3fv(glGetUniformLocation(name_, uniform), 1, &value.x);
}

void Program::set(const char* uniform, const Vec4& value) const {
    glUniform4fv(glGetUniformLocation(name_, uniform), 1, &value.x);
}

// GLM stores columns one after another, as GL reads them, so nothing is transposed.
void Program::set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(name_, uniform), 1, GL_FALSE, &value[0].x);
}

// The vertex array is bound first, since it records the attribute set-up that follows, along with
// the buffer each attribute reads from.
Geometry::Geometry(std::size_t stride, std::initializer_list<Attribute> layout) {
    bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    GLuint location = 0;
    for (const Attribute& attribute : layout) {
        glEnableVertexAttribArray(location);
        // Every type but float is normalised: an unsigned byte of 51 arrives as 51 / 255 = 0.2.
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
    }
}

void Geometry::upload(std::span<const std::byte> bytes) {
    // A vertex array does not keep this binding, so it is made anew for each upload. The data call
    // then replaces the whole store, so the size may change every time.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, bytes.size(), bytes.data(), GL_DYNAMIC_DRAW);
}

Texture::Texture(glm::ivec2 size, GLenum format) : size_(size) {
    bind();
    // The storage has a single level and its size is fixed for good; later writes can only fill
    // parts of it.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Takes over unit 0 and leaves this texture bound there.
void Texture::write(glm::ivec2 corner, glm::ivec2 size, const void* pixels) {
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::bind(int unit) const {
    // The chosen unit stays active afterwards, so later texture calls act on it.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name_);
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void setSolidState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

void setBlendedState() {
    glEnable(GL_DEPTH_TEST);
    // Unlike the solid state, this lets through what lies at exactly the depth already drawn.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source is already multiplied by its alpha: half-opaque red, (0.5, 0, 0) at 0.5, over
    // white gives (1, 0.5, 0.5). With an alpha of 0 a colour is purely added.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace engine::gl
