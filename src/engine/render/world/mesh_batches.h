#pragma once

#include "engine/render/world/mesh.h"

namespace engine {

/// Keeps models on the GPU, one copy for each skin, and draws like pieces in one call.
class MeshBatches {
public:
    /// Declares a vertex shader's inputs, and `toWorld(vec4)`.
    static const std::string_view kInputs;

    struct Entry {
        const DrawList::Piece* piece;
        MeshCut cut;
        float order;  ///< The lowest is drawn first.
    };

    /// Gathers like pieces, and keeps their order only roughly.
    void drawGrouped(std::vector<Entry>& entries);
    /// Keeps the order exactly.
    void drawInOrder(std::vector<Entry>& entries);

private:
    void upload(const std::vector<Entry>& entries);
    void drawRun(std::span<const Entry> run, std::size_t firstInstance);

    std::map<std::pair<const Model*, const Skin*>, Mesh> meshes_;
    gl::Name instances_{glGenBuffers, glDeleteBuffers};
    std::size_t unflushed_ = 0;  ///< Triangles handed over since the last flush.
};

}  // namespace engine
