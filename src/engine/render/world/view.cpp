/*
 * Gathers what painters need from a camera and the atmosphere, and hands it to shader programs as
 * uniforms. withAir puts the declarations and the sky and fog functions in front of a shader's
 * source, and applyTo fills them in, so the names in both must agree. The veil starts out clear
 * and is read at each applyTo, so it has to be set before that.
 */
#include "engine/render/world/view.h"

#include "engine/camera/camera.h"
#include "engine/render/atmosphere.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

constexpr float kNoFog = 1e6f;
/// A picture is lit from over the camera's shoulder, wherever the sun stands.
constexpr Vec3 kPortraitLight{30, 35, 0};

// The fourth power keeps the haze low: at a rise of 0.5 only 0.0625 of the horizon's colour is
// left, and from 0 down it is all horizon.
constexpr std::string_view kAirSource = R"(
uniform mat4 worldToClip;
uniform vec3 eye, zenith, horizon;  // Under the veil.
uniform vec2 fogRamp;

// `rise` is the height of a direction of length 1.
vec3 skyAt(float rise) {
    float haze = 1.0 - max(rise, 0.0);
    haze *= haze;
    return mix(zenith, horizon, haze * haze);
}

float fogAt(float range) {
    return clamp(range * fogRamp.x + fogRamp.y, 0.0, 1.0);
}

uniform vec4 veil;

// The colour as blending it over the picture and then the veil over that would leave it.
vec4 veiled(vec4 color) {
    return vec4(color.rgb * (1.0 - veil.a) + veil.rgb * color.a, color.a);
}
)";

}  // namespace

View::View(const Camera& camera, glm::ivec2 targetSize)
    : air(atmosphere()),
      worldToClip(camera.projection() * camera.viewMatrix()),
      eye(camera.object().position()),
      rotation(camera.object().rotation()),
      toSun((camera.drawsPicture() ? rotation * fromAngles(kPortraitLight) : fromAngles(air.sunAngles)) * -kForward),
      pixelsPerUnit(camera.projection()[1][1] * targetSize.y / 2),
      fogEnd(camera.drawsPicture() ? 2 * kNoFog : air.fogEnd),
      layers(camera.layerMask()) {
    // Set here because fogStart is declared before fogEnd and would be initialized first. The gap
    // of at least 1 keeps applyTo from dividing by zero.
    fogStart = camera.drawsPicture() ? kNoFog : std::min(air.fogStart, fogEnd - 1);
}

void View::applyTo(const gl::Program& program) const {
    program.use();
    program.set("worldToClip", worldToClip);
    program.set("eye", eye);
    program.set("zenith", gl::rgb(veiled(air.zenith)));
    program.set("horizon", gl::rgb(veiled(air.horizon)));
    // Reduces fogAt to a multiply and an add: fog from 50 to 250 gives (0.005, -0.25), which makes
    // 0.5 at a range of 150.
    program.set("fogRamp", Vec2(1, -fogStart) / (fogEnd - fogStart));
    program.set("veil", veil);
}

Color View::veiled(const Color& color) const {
    // The veil is premultiplied, so its colour is scaled by this colour's alpha alone.
    const Vec3 rgb = gl::rgb(color) * (1 - veil.a) + Vec3(veil) * color.a;
    return {rgb.r, rgb.g, rgb.b, color.a};
}

float View::clarityAt(const Vec3& point) const {
    return 1 - fractionBetween(fogStart, fogEnd, distance(eye, point));
}

std::string withAir(std::string_view source) {
    return std::string(kAirSource).append(source);
}

}  // namespace engine
