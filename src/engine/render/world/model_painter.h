#pragma once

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
    MeshBatches& meshes_;
    // Looking up a shadow is the dearest part of a pixel, so what lies outside the map has a program without.
    gl::Program shadowedProgram_;
    gl::Program plainProgram_;
    std::vector<MeshBatches::Entry> shadowed_;
    std::vector<MeshBatches::Entry> plain_;
    std::vector<MeshBatches::Entry> blended_;
};

}  // namespace engine
