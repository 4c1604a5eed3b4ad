#pragma once

#include <map>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

namespace engine {

/// Keeps models on the GPU, one copy for each skin, and draws like pieces in one call.
class MeshBatches {
public:
    /// Declares a vertex shader's inputs, and `toWorld(vec4)`.
    static const std::string_view kInputs;

    struct Entry {
        const DrawList::Piece* piece;
        int detail;   ///< An index into Model::details.
        float order;  ///< The lowest is drawn first.
    };

    /// The level of detail that leaves out a piece's shapes below that size in the world, but never all of them.
    static int detailFor(const DrawList::Piece& piece, float leastSize);

    /// Gathers like pieces, and keeps their order only roughly.
    void drawGrouped(std::vector<Entry>& entries);
    /// Keeps the order exactly.
    void drawInOrder(std::vector<Entry>& entries);

private:
    void upload(const std::vector<Entry>& entries);
    void drawRun(std::span<const Entry> run, std::size_t firstInstance);
    const gl::Geometry& meshOf(const DrawList::Piece& piece);

    std::map<std::pair<const Model*, const Skin*>, gl::Geometry> meshes_;
    gl::Name instances_{glGenBuffers, glDeleteBuffers};
};

}  // namespace engine
