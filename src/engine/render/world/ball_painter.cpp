#include "engine/render/world/ball_painter.h"

#include "engine/render/world/shadow_map.h"
#include "engine/render/world/view.h"

namespace engine {

namespace {

constexpr std::array<Vec2, 6> kCorners{{{-1, -1}, {-1, 1}, {1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

// The light is worked out as for a model's faces (see ModelPainter), but for each pixel, where a sphere would face.
constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec2 corner;
layout(location = 1) in vec4 place;
layout(location = 2) in vec4 paintIn;
uniform vec3 right, up, back;
out vec2 across;
flat out vec4 paint;
flat out vec4 fogged;  // The sky's colour, and how much of it.
flat out vec4 centre;  // And the radius.

void main() {
    across = corner;
    paint = paintIn;
    centre = place;
    // In front of the sphere, so that nothing that it would hide shows through.
    vec3 world = place.xyz + (right * corner.x + up * corner.y + back) * place.w;
    gl_Position = worldToClip * vec4(world, 1.0);
    vec3 fromEye = place.xyz - eye;
    float range = length(fromEye);
    fogged = vec4(skyAt(fromEye.y / range), fogAt(range));
}
)";

constexpr std::string_view kFragmentSource = R"(
uniform vec3 right, up, back;
uniform vec3 toSun, sunlight, skyLight, groundLight;
in vec2 across;
flat in vec4 paint;
flat in vec4 fogged;
flat in vec4 centre;
out vec4 pixel;
#ifdef SHADOWED
uniform highp sampler2DShadow shadows;
uniform mat4 worldToShadow;
uniform float shadowTexel;
#endif

void main() {
    float outward = dot(across, across);
    if (outward > 1.0) discard;
    vec3 facing = right * across.x + up * across.y + back * sqrt(1.0 - outward);
    vec3 color = paint.rgb;
    float glow = paint.a;
    float sunward = dot(facing, toSun);
    vec3 ambient = mix(groundLight, skyLight, facing.y * 0.5 + 0.5) * (1.0 + 0.09 * (facing.x * facing.x - facing.z * facing.z));
    vec3 sun = color * sunlight * (1.0 - glow) * sqrt(max(sunward, 0.0)) * smoothstep(0.0, 0.25, sunward);
    vec3 shade = color * mix(ambient, vec3(1.0), glow);
#ifdef SHADOWED
    vec3 surface = centre.xyz + facing * centre.w;
    vec3 shadowPoint = (worldToShadow * vec4(surface + (facing * 1.2 + toSun * 0.5) * shadowTexel, 1.0)).xyz;
    vec2 offCenter = shadowPoint.xy - 0.5;
    float beyondMap = clamp(dot(offCenter, offCenter) * 16.0 - 3.0, 0.0, 1.0);
    float sunny = 1.0;
    if (beyondMap < 1.0 && sunward > 0.0) sunny = textureLod(shadows, shadowPoint, 0.0);
    sun *= max(sunny, beyondMap);
#endif
    pixel = veiled(vec4(mix(shade + sun, fogged.rgb, fogged.a), 1.0));
}
)";

gl::Program makeProgram(const std::string& defines) {
    return {withAir(defines + std::string(kVertexSource)), withAir(defines + std::string(kFragmentSource))};
}

}  // namespace

BallPainter::BallPainter()
    : programs_{makeProgram(""), makeProgram("#define SHADOWED\n")},
      geometry_(sizeof(Vertex), {{2, GL_FLOAT, offsetof(Vertex, corner)},
                                 {4, GL_FLOAT, offsetof(Vertex, place)},
                                 {4, GL_FLOAT, offsetof(Vertex, paint)}}) {}

void BallPainter::prepare(const View& view, const ShadowMap* shadows) {
    for (auto& vertices : vertices_) vertices.clear();
    const glm::mat3 axes = glm::mat3_cast(view.rotation);
    for (int shadowed = 0; shadowed < std::ssize(programs_); ++shadowed) {
        const gl::Program& program = programs_[shadowed];
        applyLight(program, view);
        program.set("right", axes * kRight);
        program.set("up", axes * kUp);
        program.set("back", axes * -kForward);
        if (shadowed && shadows) shadows->applyTo(program);
    }
}

void BallPainter::add(const DrawList::Piece& piece, float radius, bool shadowed) {
    const Vec3 scale = piece.squaredScale();
    const Vec4 place(Vec3(piece.matrix[3]), radius * std::sqrt(std::max({scale.x, scale.y, scale.z})));
    const Vec4 paint(gl::rgb(piece.color), piece.lit ? 0 : 1);
    for (const Vec2& corner : kCorners) vertices_[shadowed].push_back({corner, place, paint});
}

void BallPainter::draw() {
    glDisable(GL_CULL_FACE);
    for (int shadowed = 0; shadowed < std::ssize(programs_); ++shadowed) {
        const std::vector<Vertex>& vertices = vertices_[shadowed];
        if (vertices.empty()) continue;
        programs_[shadowed].use();
        geometry_.setVertices(vertices);
        geometry_.bind();
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    }
    glEnable(GL_CULL_FACE);
}

}  // namespace engine
