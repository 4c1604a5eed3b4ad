#include "engine/render/world/model_painter.h"

#include "engine/render/atmosphere.h"
#include "engine/render/model.h"
#include "engine/render/world/shadow_map.h"
#include "engine/render/world/view.h"

namespace engine {

namespace {

constexpr float kLeastShapePixels = 4;
constexpr float kLeastPiecePixels = 2;
constexpr float kFloorFlatness = 0.05f;  ///< A floor's height is at most this share of its diagonal.
/// A piece at least this long from corner to corner may need its fog worked out for each pixel: across its faces the
/// distance from the eye may change too much to be blended from the corners.
constexpr float kBroadSize = 8;
/// How far fog blended from the corners may stray from the fog worked out for each pixel, as a share of the colour.
constexpr float kFogTolerance = 2.0f / 255;
/// From the eye out, in metres: a see-through unlit surface is not there up to the first distance, and shows whole from
/// the second.
constexpr std::string_view kNearFade = "#define NEAR_FADE 1.0, 8.0\n";

// Faces are flat, so all the light can be worked out for each vertex. So can the fog across a small piece's faces,
// which spares a software renderer handing the distance on to each pixel.
constexpr std::string_view kVertexSource = R"(
uniform vec3 toSun, sunlight, skyLight, groundLight;
out vec4 inShade;
#ifdef SHADOWED
uniform mat4 worldToShadow;
uniform float shadowTexel;
out vec3 sunAdds, shadowPoint;
#endif
#ifdef BROAD
out vec3 fromEye;
#endif
#ifdef NEAR_FADE
out float fadesNear;
#endif

void main() {
    vec3 world = toWorld(vec4(position, 1.0));
    vec3 facing = normalize(toWorld(vec4(normal * look.xyz, 0.0)));
    vec3 color = paint.rgb * tint.rgb;
    float glow = max(paint.a, look.w);
    float sunward = dot(facing, toSun);

    // The last factor tells apart two walls that are both in the shade.
    vec3 ambient = mix(groundLight, skyLight, facing.y * 0.5 + 0.5) * (1.0 + 0.09 * (facing.x * facing.x - facing.z * facing.z));
    vec3 sun = color * sunlight * (1.0 - glow) * sqrt(max(sunward, 0.0)) * smoothstep(0.0, 0.25, sunward);
    inShade = veiled(vec4(color * mix(ambient, vec3(1.0), glow), tint.a));
    sun *= 1.0 - veil.a;
    gl_Position = worldToClip * vec4(world, 1.0);
#ifdef SHADOWED
    sunAdds = sun;
    // Looking from a little off the surface keeps it out of its own shadow.
    shadowPoint = (worldToShadow * vec4(world + (facing * 1.2 + toSun * 0.5) * shadowTexel, 1.0)).xyz;
#else
    inShade.rgb += sun;
#endif
#ifdef NEAR_FADE
    fadesNear = look.w;
#endif
#ifdef BROAD
    fromEye = world - eye;
#else
    vec3 fromEye = world - eye;
    float squaredRange = dot(fromEye, fromEye);
    float nearness = inversesqrt(squaredRange);
    float fog = fogAt(squaredRange * nearness);
    inShade.rgb = mix(inShade.rgb, skyAt(fromEye.y * nearness) * tint.a, fog);
#ifdef SHADOWED
    sunAdds *= 1.0 - fog;
#endif
#endif
}
)";

constexpr std::string_view kFragmentSource = R"(
in vec4 inShade;
out vec4 pixel;
#ifdef SHADOWED
uniform highp sampler2DShadow shadows;
in vec3 sunAdds, shadowPoint;
#endif
#ifdef BROAD
in vec3 fromEye;
#endif
#ifdef NEAR_FADE
in float fadesNear;
#endif

void main() {
    pixel = inShade;
#ifdef SHADOWED
    vec2 offCenter = shadowPoint.xy - 0.5;
    float beyondMap = clamp(dot(offCenter, offCenter) * 16.0 - 3.0, 0.0, 1.0);
    float sunny = 1.0;
    if (beyondMap < 1.0 && sunAdds != vec3(0.0)) sunny = textureLod(shadows, shadowPoint, 0.0);
    pixel.rgb += sunAdds * max(sunny, beyondMap);
#endif
#ifdef BROAD
    float squaredRange = dot(fromEye, fromEye);
    float nearness = inversesqrt(squaredRange);
    pixel.rgb = mix(pixel.rgb, skyAt(fromEye.y * nearness) * inShade.a, fogAt(squaredRange * nearness));
#endif
#ifdef NEAR_FADE
    // A see-through glow that the eye comes up to, such as a column of light, thins away rather than cover the picture
    // in one flat tint. The colour is premultiplied, so all of it thins.
    pixel *= mix(1.0, smoothstep(NEAR_FADE, squaredRange * nearness), fadesNear);
#endif
}
)";

gl::Program makeProgram(const std::string& defines) {
    return {withAir(defines + std::string(MeshBatches::kInputs).append(kVertexSource)),
            withAir(defines + std::string(kFragmentSource))};
}

void setLight(const gl::Program& program, const View& view) {
    view.applyTo(program);
    program.set("toSun", view.toSun);
    program.set("sunlight", gl::rgb(view.air.sunlight));
    program.set("skyLight", gl::rgb(view.air.skyLight));
    program.set("groundLight", gl::rgb(view.air.groundLight));
}

/// Whether fog blended from a piece's corners would stray by more than the tolerance, at worst. Blending the distance
/// from the eye across a face of length `size` errs by at most size² / (8 nearest); the sky's colour, which changes
/// with height in the view, by about 1.5 (size / nearest)² of the span from horizon to zenith, or by size / nearest
/// of it where the face reaches across the horizon, below which the sky is even; and a face that reaches into the
/// fog from short of it by a quarter of its length.
bool needsFogPerPixel(const Bounds& bounds, const View& view) {
    const float nearest = bounds.distanceTo(view.eye);
    const float size = length(bounds.size());
    if (nearest + size <= view.fogStart) return false;  // There is no fog on it.
    if (nearest <= 0) return true;
    const float ramp = view.fogEnd - view.fogStart;
    const float across = size / nearest;
    const float farthestFog = std::min((nearest + size - view.fogStart) / ramp, 1.0f);
    const Vec3 skySpan = glm::abs(gl::rgb(view.air.zenith) - gl::rgb(view.air.horizon));
    const float distanceError = size * across / (8 * ramp);
    const bool acrossHorizon = bounds.low.y < view.eye.y && view.eye.y < bounds.high.y;
    const float skyError =
        (acrossHorizon ? across : 1.5f * across * across) * farthestFog * std::max({skySpan.r, skySpan.g, skySpan.b});
    const float edgeError = nearest < view.fogStart ? size / (4 * ramp) : 0;
    return distanceError + skyError + edgeError > kFogTolerance;
}

/// Near things first, and floors last from the top down, so that few pixels are shaded twice.
float solidOrder(const Bounds& bounds, const View& view) {
    const bool isFloor = bounds.size().y < kFloorFlatness * length(bounds.size());
    return isFloor ? 2 * view.fogEnd - bounds.high.y : bounds.distanceTo(view.eye);
}

}  // namespace

ModelPainter::ModelPainter(MeshBatches& meshes)
    : meshes_(meshes),
      programs_{makeProgram(""), makeProgram("#define BROAD\n"), makeProgram("#define SHADOWED\n"),
                makeProgram("#define SHADOWED\n#define BROAD\n")},
      blendedProgram_(makeProgram(std::string("#define BROAD\n").append(kNearFade))) {}

void ModelPainter::prepare(const DrawList& list, const View& view, const ShadowMap* shadows) {
    for (auto& entries : solid_) entries.clear();
    blended_.clear();
    balls_.prepare(view, shadows);
    for (const DrawList::Piece& piece : list.pieces) {
        const Bounds bounds = piece.model->bounds.transformed(piece.matrix);
        if (view.pixelsAcross(bounds) < kLeastPiecePixels) continue;
        const float pixelSize = bounds.distanceTo(view.eye) / view.pixelsPerUnit;
        const MeshCut cut = MeshCut::downTo(kLeastShapePixels * pixelSize, piece).seenFrom(view.eye, piece);
        const int broad = length(bounds.size()) >= kBroadSize && needsFogPerPixel(bounds, view) ? kBroad : 0;
        if (piece.additive || piece.color.a < 1) {
            blended_.push_back({&piece, cut, -distance(bounds.center(), view.eye)});
        } else {
            const bool shadowed = shadows && shadows->covers(bounds);
            if (balls_.take(piece, pixelSize, shadowed)) continue;
            solid_[(shadowed ? kShadowed : 0) | broad].push_back({&piece, cut, solidOrder(bounds, view)});
        }
    }

    for (int kind = 0; kind < std::ssize(programs_); ++kind) {
        setLight(programs_[kind], view);
        if (shadows && (kind & kShadowed)) shadows->applyTo(programs_[kind]);
    }
    setLight(blendedProgram_, view);
}

void ModelPainter::drawSolid() {
    gl::setSolidState();
    // Shadowed pieces first: a software renderer can fill those while it is handed the rest. Shadowed balls go between
    // the small pieces and the broad ones: Mesa's software renderer took some 3 ms longer over a frame of the city when
    // they came after the broad ones.
    for (const int kind : {kShadowed, kShadowed | kBroad, 0, kBroad}) {
        programs_[kind].use();
        meshes_.drawGrouped(solid_[kind]);
        if (kind == kShadowed) balls_.draw(true);
        if (kind == (kShadowed | kBroad)) glFlush();
    }
    balls_.draw(false);
}

void ModelPainter::drawBlended() {
    gl::setBlendedState();
    glEnable(GL_CULL_FACE);
    // They are drawn from far to near, whatever their size, so all of them with one program.
    blendedProgram_.use();
    meshes_.drawInOrder(blended_);
}

}  // namespace engine
