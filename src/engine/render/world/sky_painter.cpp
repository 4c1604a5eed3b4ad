/*
 * Builds one mesh of directions around the eye when the painter is constructed, and draws it again
 * for each view. A box carries the bare sky gradient and is followed in the same vertex list by
 * clouds made of half discs. The fourth number of a vertex says how much cloud covers the sky
 * there. Colours and camera come from the view at each draw, so the mesh stays as it is when they
 * change.
 */
#include "engine/render/world/sky_painter.h"

#include "engine/math/random.h"
#include "engine/render/atmosphere.h"
#include "engine/render/shapes/shapes.h"
#include "engine/render/world/view.h"

namespace engine {

namespace {

/// A direction, then how thick the cloud is there.
using Vertices = std::vector<Vec4>;

constexpr int kClouds = 22;
constexpr int kPuffsPerCloud = 5;
constexpr int kPuffSegments = 9;
constexpr float kUndersideThickness = 0.55f;

// A w of 0 keeps the eye's position out of the transform, so moving about does not shift the sky.
// Copying w into z gives depth 1 after the division.
constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec4 vertex;
uniform float clouds;
out vec3 direction;
out float cloud;
void main() {
    direction = vertex.xyz;
    cloud = vertex.w * clouds;
    gl_Position = (worldToClip * vec4(direction, 0.0)).xyww;
    gl_Position.z *= 0.999998;  // Just inside the far plane.
}
)";

constexpr std::string_view kFragmentSource = R"(
uniform vec3 cloudColor;
in vec3 direction;
in float cloud;
out vec4 pixel;
void main() {
    pixel = vec4(mix(skyAt(normalize(direction).y), cloudColor, cloud), 1.0);
}
)";

void addBackdrop(Vertices& vertices) {
    for (const shapes::Face& face : shapes::box(Vec3(2), 0)) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) vertices.emplace_back(face[corner], 0);
    }
}

/// Half discs side by side on one flat underside, the largest in the middle.
void addCloud(Vertices& vertices, const Quat& bearing, float height, Random& random) {
    const auto add = [&](const Vec2& point) {
        vertices.emplace_back(bearing * Vec3(point * height, 1), blend(kUndersideThickness, 1.0f, point.y));
    };
    for (int puff = 0; puff < kPuffsPerCloud; ++puff) {
        const float offset = puff - (kPuffsPerCloud - 1) / 2.0f;
        const Vec2 center(offset * random.between(0.75f, 0.95f), 0);
        // Offsets run from -2 to 2, so the outermost puffs have 1 - 0.28 * 2 = 0.44 of the middle
        // one's scale, before the random factor.
        const Vec2 radius = Vec2(1.3f, 1) * random.between(0.7f, 1.1f) * (1 - 0.28f * std::abs(offset));
        for (int i = 0; i < kPuffSegments; ++i) {
            add(center);
            for (const int end : {i, i + 1}) {
                const float angle = kPi * end / kPuffSegments;
                add(center + radius * Vec2(std::cos(angle), std::sin(angle)));
            }
        }
    }
}

}  // namespace

SkyPainter::SkyPainter()
    : program_(withAir(kVertexSource), withAir(kFragmentSource)), geometry_(sizeof(Vec4), {{4, GL_FLOAT, 0}}) {
    Vertices vertices;
    addBackdrop(vertices);
    Random random;
    for (int i = 0; i < kClouds; ++i) {
        // Low and high ones take turns, so that neighbours do not overlap.
        const float elevation = i % 2 ? random.between(7, 15) : random.between(20, 38);
        // Each cloud has a slot of 360 / 22, about 16.4 degrees, and strays over at most half of
        // it: number 3 lands between 49.1 and 57.3.
        const float yaw = 360 * (i + random.between(0, 0.5f)) / kClouds;
        addCloud(vertices, fromAngles({-elevation, yaw, 0}), random.between(0.025f, 0.04f) + elevation / 1000, random);
    }
    geometry_.setVertices(vertices);
    vertexCount_ = static_cast<int>(vertices.size());
}

void SkyPainter::draw(const View& view) const {
    gl::setBlendedState();
    // The shader mixes cloud into sky itself and writes alpha 1, so there is nothing left to
    // blend.
    glDisable(GL_BLEND);
    view.applyTo(program_);
    program_.set("clouds", view.air.clouds);
    const Vec3 cloud =
        glm::min(gl::rgb(view.air.horizon) * 0.5f + gl::rgb(view.air.skyLight + view.air.sunlight) * 0.5f, 1.0f);
    // skyAt returns colours that are under the veil already, so the cloud's colour has to be as
    // well before the two are mixed.
    program_.set("cloudColor", gl::rgb(view.veiled(Color{cloud.r, cloud.g, cloud.b, 1})));
    geometry_.bind();
    glDrawArrays(GL_TRIANGLES, 0, vertexCount_);
}

}  // namespace engine
