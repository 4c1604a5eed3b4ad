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

// Faces are flat, so all the light can be worked out for each vertex.
constexpr std::string_view kVertexSource = R"(
uniform vec3 toSun, sunlight, skyLight, groundLight;
out vec4 inShade;
out vec3 fromEye;
#ifdef SHADOWED
uniform mat4 worldToShadow;
uniform float shadowTexel;
out vec3 sunAdds, shadowPoint;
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
    inShade = vec4(color * mix(ambient, vec3(1.0), glow), tint.a);
    fromEye = world - eye;
    gl_Position = worldToClip * vec4(world, 1.0);
#ifdef SHADOWED
    sunAdds = sun;
    // Looking from a little off the surface keeps it out of its own shadow.
    shadowPoint = (worldToShadow * vec4(world + (facing * 1.2 + toSun * 0.5) * shadowTexel, 1.0)).xyz;
#else
    inShade.rgb += sun;
#endif
}
)";

constexpr std::string_view kFragmentSource = R"(
in vec4 inShade;
in vec3 fromEye;
out vec4 pixel;
#ifdef SHADOWED
uniform highp sampler2DShadow shadows;
in vec3 sunAdds, shadowPoint;
#endif

void main() {
    vec3 color = inShade.rgb;
#ifdef SHADOWED
    vec2 offCenter = shadowPoint.xy - 0.5;
    float beyondMap = clamp(dot(offCenter, offCenter) * 16.0 - 3.0, 0.0, 1.0);
    float sunny = 1.0;
    if (beyondMap < 1.0 && sunAdds != vec3(0.0)) sunny = textureLod(shadows, shadowPoint, 0.0);
    color += sunAdds * max(sunny, beyondMap);
#endif
    float squaredRange = dot(fromEye, fromEye);
    float nearness = inversesqrt(squaredRange);
    pixel = vec4(mix(color, skyAt(fromEye.y * nearness) * inShade.a, fogAt(squaredRange * nearness)), inShade.a);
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

/// Near things first, and floors last from the top down, so that few pixels are shaded twice.
float solidOrder(const Bounds& bounds, const View& view) {
    const bool isFloor = bounds.size().y < kFloorFlatness * length(bounds.size());
    return isFloor ? 2 * view.fogEnd - bounds.high.y : bounds.distanceTo(view.eye);
}

}  // namespace

ModelPainter::ModelPainter(MeshBatches& meshes)
    : meshes_(meshes), shadowedProgram_(makeProgram("#define SHADOWED\n")), plainProgram_(makeProgram("")) {}

void ModelPainter::prepare(const DrawList& list, const View& view, const ShadowMap* shadows) {
    shadowed_.clear();
    plain_.clear();
    blended_.clear();
    for (const DrawList::Piece& piece : list.pieces) {
        const Bounds bounds = piece.model->bounds.transformed(piece.matrix);
        if (view.pixelsAcross(bounds) < kLeastPiecePixels) continue;
        const float pixelSize = bounds.distanceTo(view.eye) / view.pixelsPerUnit;
        const MeshCut cut = MeshCut::downTo(kLeastShapePixels * pixelSize, piece).seenFrom(view.eye, piece);
        if (piece.additive || piece.color.a < 1) {
            blended_.push_back({&piece, cut, -distance(bounds.center(), view.eye)});
        } else {
            (shadows && shadows->covers(bounds) ? shadowed_ : plain_)
                .push_back({&piece, cut, solidOrder(bounds, view)});
        }
    }

    setLight(plainProgram_, view);
    setLight(shadowedProgram_, view);
    if (shadows) shadows->applyTo(shadowedProgram_);
}

void ModelPainter::drawSolid() {
    gl::setSolidState();
    shadowedProgram_.use();
    meshes_.drawGrouped(shadowed_);
    glFlush();  // A software renderer can fill these while it is handed the rest.
    plainProgram_.use();
    meshes_.drawGrouped(plain_);
}

void ModelPainter::drawBlended() {
    gl::setBlendedState();
    glEnable(GL_CULL_FACE);
    plainProgram_.use();
    meshes_.drawInOrder(blended_);
}

}  // namespace engine
