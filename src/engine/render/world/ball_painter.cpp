#include "engine/render/world/ball_painter.h"

#include "engine/render/atmosphere.h"
#include "engine/render/model.h"
#include "engine/render/world/shadow_map.h"
#include "engine/render/world/view.h"

namespace engine {

namespace {

constexpr std::array kCorners{Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)};
/// Two triangles from the corners above, clockwise as the camera sees them.
constexpr std::array<std::uint32_t, 6> kSquare{0, 1, 2, 2, 1, 3};

// The square stands at the ball's front, so that it is not cut by what the ball touches, and its depth is that of
// the front all over: a ball this small shows no more of itself. What stays the same across a ball is worked out once
// for each corner; a software renderer hands a flat value on to the pixels for nothing. Balls are small, so the fog is
// that of their centre, as for the small pieces.
constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec4 sphere;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 paint;
uniform vec3 right, up, back;  // The camera's.
uniform vec3 sunlight;
uniform float pixelsPerUnit;
uniform bool multisampled;
out vec2 onDisc;
// The light's parts as the pixels add them up: the shade's colour is multiplied by the ambient light, the sun's by
// how much of the sun a pixel faces, and `above` goes over both, the veil and the fog.
flat out vec3 shadeColor, sunColor, above;
flat out float glow, rimPixels;
#ifdef SHADOWED
uniform mat4 worldToShadow;
uniform float shadowTexel;
uniform vec3 toSun;
out vec3 shadowPoint;
flat out vec3 shadowDepth;
#endif

void main() {
    vec3 fromEye = sphere.xyz - eye;
    float squaredRange = dot(fromEye, fromEye);
    float nearness = inversesqrt(squaredRange);
    rimPixels = sphere.w * pixelsPerUnit * nearness;
    // A smoothed picture takes the rim's pixels in part, out to half a pixel beyond it.
    onDisc = multisampled ? corner * (1.0 + 1.0 / rimPixels) : corner;
    vec3 front = sphere.xyz + back * sphere.w;
    vec3 world = front + (right * onDisc.x + up * onDisc.y) * sphere.w;
    glow = paint.a;

    float fog = fogAt(squaredRange * nearness);
    float clear = (1.0 - fog) * (1.0 - veil.a);
    shadeColor = paint.rgb * clear;
    sunColor = paint.rgb * sunlight * (1.0 - glow) * clear;
    above = mix(veil.rgb, skyAt(fromEye.y * nearness), fog);
    gl_Position = worldToClip * vec4(world, 1.0);
#ifdef SHADOWED
    // Where the square's pixel would be on the ball is this much deeper, times one less the front's share of it.
    shadowDepth = mat3(worldToShadow) * back * sphere.w;
    shadowPoint = (worldToShadow * vec4(world + toSun * 0.5 * shadowTexel, 1.0)).xyz;
#endif
}
)";

// The light is that of ModelPainter, for the sphere's normal at each pixel.
constexpr std::string_view kFragmentSource = R"(
uniform vec3 right, up, back;
uniform vec3 toSun, skyLight, groundLight;
uniform bool multisampled;
in vec2 onDisc;
flat in vec3 shadeColor, sunColor, above;
flat in float glow, rimPixels;
out vec4 pixel;
#ifdef SHADOWED
uniform highp sampler2DShadow shadows;
in vec3 shadowPoint;
flat in vec3 shadowDepth;
#endif

void main() {
    float squaredOffCenter = dot(onDisc, onDisc);
    // Pixels in from the rim.
    float inside = (1.0 - sqrt(squaredOffCenter)) * rimPixels;
    float cover = multisampled ? clamp(inside + 0.5, 0.0, 1.0) : step(0.0, inside);
    if (cover == 0.0) discard;
    float frontness = sqrt(max(1.0 - squaredOffCenter, 0.0));
    vec3 facing = right * onDisc.x + up * onDisc.y + back * frontness;
    float sunward = dot(facing, toSun);

    vec3 ambient = mix(groundLight, skyLight, facing.y * 0.5 + 0.5) * (1.0 + 0.09 * (facing.x * facing.x - facing.z * facing.z));
    vec3 sun = sunColor * (sqrt(max(sunward, 0.0)) * smoothstep(0.0, 0.25, sunward));
#ifdef SHADOWED
    vec3 point = shadowPoint - shadowDepth * (1.0 - frontness);
    vec2 offCenter = point.xy - 0.5;
    float beyondMap = clamp(dot(offCenter, offCenter) * 16.0 - 3.0, 0.0, 1.0);
    float sunny = 1.0;
    if (beyondMap < 1.0 && sun != vec3(0.0)) sunny = textureLod(shadows, point, 0.0);
    sun *= max(sunny, beyondMap);
#endif
    pixel = vec4(shadeColor * mix(ambient, vec3(1.0), glow) + sun + above, cover);
}
)";

gl::Program makeProgram(const std::string& defines) {
    return {withAir(defines + std::string(kVertexSource)), withAir(defines + std::string(kFragmentSource))};
}

}  // namespace

BallPainter::BallPainter()
    : programs_{makeProgram(""), makeProgram("#define SHADOWED\n")},
      geometry_(sizeof(Corner), {{4, GL_FLOAT, offsetof(Corner, sphere)},
                                 {2, GL_FLOAT, offsetof(Corner, corner)},
                                 {4, GL_FLOAT, offsetof(Corner, paint)}}) {
    // The indices belong to the vertex array.
    geometry_.bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
}

void BallPainter::prepare(const View& view, const ShadowMap* shadows) {
    for (auto& corners : corners_) corners.clear();
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    multisampled_ = samples > 1;
    for (int shadowed = 0; shadowed < 2; ++shadowed) {
        const gl::Program& program = programs_[shadowed];
        view.applyTo(program);
        program.set("right", view.rotation * kRight);
        program.set("up", view.rotation * kUp);
        program.set("back", view.rotation * -kForward);
        program.set("toSun", view.toSun);
        program.set("sunlight", gl::rgb(view.air.sunlight));
        program.set("skyLight", gl::rgb(view.air.skyLight));
        program.set("groundLight", gl::rgb(view.air.groundLight));
        program.set("pixelsPerUnit", view.pixelsPerUnit);
        program.set("multisampled", multisampled_ ? 1 : 0);
        if (shadows && shadowed) shadows->applyTo(program);
    }
}

bool BallPainter::take(const DrawList::Piece& piece, float pixelSize, bool shadowed) {
    const Vec3 scale = piece.squaredScale();
    const float radius = piece.model->ballRadius * std::sqrt(std::max({scale.x, scale.y, scale.z}));
    if (radius <= 0 || 2 * radius > kLargestPixels * pixelSize) return false;
    const Vec4 sphere(Vec3(piece.matrix[3]), radius);
    const Vec4 paint(gl::rgb(piece.color), piece.lit ? 0 : 1);
    for (const Vec2& corner : kCorners) corners_[shadowed].push_back({sphere, corner, paint});
    return true;
}

void BallPainter::draw(bool shadowed) {
    const std::vector<Corner>& corners = corners_[shadowed];
    if (corners.empty()) return;
    const std::size_t balls = corners.size() / kCorners.size();
    programs_[shadowed].use();
    geometry_.bind();
    geometry_.setVertices(corners);
    indexUpTo(balls);
    glFrontFace(GL_CW);
    // The rim's share of a pixel decides how many of its samples the ball covers. Those keep the opacity that they had,
    // or are opaque if the ball is the first thing in them.
    if (multisampled_) {
        glEnable(GL_SAMPLE_ALPHA_TO_COVERAGE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_ONE, GL_ZERO, GL_ONE, GL_ONE);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(balls * kSquare.size()), GL_UNSIGNED_INT, nullptr);
    if (multisampled_) {
        glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
        glDisable(GL_BLEND);
    }
}

void BallPainter::indexUpTo(std::size_t balls) {
    if (balls <= indexed_) return;
    indexed_ = std::max(balls, 2 * indexed_);
    std::vector<std::uint32_t> indices;
    indices.reserve(indexed_ * kSquare.size());
    for (std::uint32_t ball = 0; ball < indexed_; ++ball) {
        for (const std::uint32_t corner : kSquare) indices.push_back(ball * kCorners.size() + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

}  // namespace engine
