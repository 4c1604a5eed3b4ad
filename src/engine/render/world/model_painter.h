#pragma once

#include <array>

#include "engine/render/world/ball_painter.h"
#include "engine/render/world/mesh_batches.h"

namespace engine {

class ShadowMap;
struct View;

/// Lights and draws the pieces of a draw list.
class ModelPainter {
public:
    explicit ModelPainter(MeshBatches& meshes);

    /// Sorts out what the next two calls draw; the list must outlast them. Without a map there are no shadows.
    void prepare(const DrawList& list, const View& view, const ShadowMap* shadows);
    void drawSolid();
    void drawBlended();

private:
    // A program for each kind of solid piece, by these flags. Looking up a shadow is the dearest part of a pixel, so
    // what lies outside the map has a program without; and only broad pieces have their fog worked out per pixel.
    static constexpr int kBroad = 1;
    static constexpr int kShadowed = 2;

    MeshBatches& meshes_;
    std::array<gl::Program, 4> programs_;
    gl::Program blendedProgram_;  ///< As the broad one, and thinning unlit pieces away close to the eye.
    std::array<std::vector<MeshBatches::Entry>, 4> solid_;
    std::vector<MeshBatches::Entry> blended_;
    BallPainter balls_;
};

}  // namespace engine
