#include "engine/particles/drawing.h"

#include "engine/render/draw_list.h"
#include "engine/render/model.h"

namespace engine {
namespace {

/// The meshes of the solid looks, each one unit across.
struct Solids {
    Model ball = Model::fromContent(Node::parse("[{sphere: 1, sides: 6}]", "the particles' ball"));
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
