#include "engine/particles/drawing.h"

#include "engine/render/draw_list.h"
#include "engine/render/model.h"

namespace engine {
namespace {

// A ball drawn at these levels of detail or coarser is at most 16 or 8 pixels across: see MeshCut::downTo.
constexpr std::size_t kSmallBallDetail = 3;
constexpr std::size_t kTinyBallDetail = 4;

/// Appends the triangles of `model`'s own detail to `ball`'s levels from `level` on.
void addLevels(Model& ball, const Model& model, std::size_t level) {
    const auto first = static_cast<std::uint32_t>(ball.vertices.size());
    std::ranges::copy(model.vertices, std::back_inserter(ball.vertices));
    ball.bounds.include(model.bounds);
    for (; level < ball.details.size(); ++level) {
        ball.details[level].clear();
        for (const std::uint32_t corner : model.details[0]) ball.details[level].push_back(first + corner);
    }
}

/// A ring of `sides` corners round the middle and a tip above and below, each corner lit as a sphere would be
/// there. Corners a little beyond the sphere make it look about as large.
Model roughBall(int sides, float reach) {
    Model ball;
    const auto corner = [&](const Vec3& direction) {
        ball.vertices.push_back({.position = direction * reach, .normal = direction, .color = kWhite});
        ball.bounds.include(direction * reach);
    };
    corner(kUp);
    corner(-kUp);
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
        corner({std::cos(angle), 0, std::sin(angle)});
    }
    // Clockwise from outside, as every model's triangles are.
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(sides); ++i) {
        const std::uint32_t here = 2 + i;
        const std::uint32_t next = 2 + (i + 1) % static_cast<std::uint32_t>(sides);
        ball.details[0].insert(ball.details[0].end(), {0, next, here, 1, here, next});
    }
    return ball;
}

/// Twenty faces, each corner lit as a sphere would be there.
Model icosahedron(float reach) {
    Model ball;
    const float golden = (1 + std::sqrt(5.0f)) / 2;
    for (const float a : {-1.0f, 1.0f}) {
        for (const float b : {-golden, golden}) {
            for (const Vec3& corner : {Vec3(0, a, b), Vec3(a, b, 0), Vec3(b, 0, a)}) {
                const Vec3 direction = normalize(corner);
                ball.vertices.push_back({.position = direction * reach, .normal = direction, .color = kWhite});
                ball.bounds.include(direction * reach);
            }
        }
    }
    // The faces are the triples of corners that lie nearest one another, each wound clockwise from outside.
    const auto count = static_cast<std::uint32_t>(ball.vertices.size());
    const auto at = [&](std::uint32_t i) { return ball.vertices[i].position; };
    const float edge = 2 * reach / std::sqrt(golden * std::sqrt(5.0f)) * 1.01f;
    for (std::uint32_t i = 0; i < count; ++i) {
        for (std::uint32_t j = i + 1; j < count; ++j) {
            for (std::uint32_t k = j + 1; k < count; ++k) {
                if (distance(at(i), at(j)) > edge || distance(at(j), at(k)) > edge || distance(at(i), at(k)) > edge) {
                    continue;
                }
                const bool outward = dot(cross(at(j) - at(i), at(k) - at(i)), at(i)) > 0;
                ball.details[0].insert(ball.details[0].end(), {i, outward ? j : k, outward ? k : j});
            }
        }
    }
    return ball;
}

/// Splashes and trails are made of many balls, and most of them look small: those have fewer faces.
Model ballModel() {
    Model ball = Model::fromContent(Node::parse("[{sphere: 1, sides: 6}]", "the particles' ball"));
    addLevels(ball, icosahedron(0.52f), kSmallBallDetail);
    addLevels(ball, roughBall(4, 0.6f), kTinyBallDetail);
    // As large as the meshes look on average: their corners lie on the sphere or a little beyond it, their faces
    // within.
    ball.ballRadius = 0.45f;
    return ball;
}

/// The meshes of the solid looks, each one unit across.
struct Solids {
    Model ball = ballModel();
    Model cube = Model::fromContent(Node::parse("[{box: 1}]", "the particles' cube"));
};

void drawSolid(DrawList& list, const Model& model, const ParticleStyle& style, const ParticlePose& pose) {
    Mat4 matrix(glm::mat3_cast(turnAbout(pose.axis, pose.turn)) * pose.size);
    matrix[3] = Vec4(pose.position, 1);
    list.pieces.push_back({&model, nullptr, matrix, pose.color, style.light == ParticleLight::Lit,
                           style.light == ParticleLight::Additive});
}

}  // namespace

void drawParticle(DrawList& list, const ParticleStyle& style, const ParticlePose& pose) {
    const auto drawQuad = [&](QuadShape shape, QuadFacing facing = QuadFacing::Camera) {
        list.add({pose.position, pose.size, pose.color, shape, facing, pose.turn, pose.streak,
                  style.light == ParticleLight::Additive});
    };
    switch (style.look) {
        case ParticleLook::Ball:
            return drawSolid(list, service<Solids>().ball, style, pose);
        case ParticleLook::Cube:
            return drawSolid(list, service<Solids>().cube, style, pose);
        case ParticleLook::Glow:
            return drawQuad(QuadShape::Dot);
        case ParticleLook::Puff:
            return drawQuad(QuadShape::Puff);
        case ParticleLook::Star:
            return drawQuad(QuadShape::Star);
        case ParticleLook::Streak:
            return drawQuad(QuadShape::Spark, QuadFacing::Stretched);
        case ParticleLook::Ring:
            return drawQuad(QuadShape::Ring);
        case ParticleLook::Wave:
            return drawQuad(QuadShape::Ring, QuadFacing::Flat);
        case ParticleLook::Stain:
            return drawQuad(QuadShape::Puff, QuadFacing::Flat);
    }
}

}  // namespace engine
