/*
 * Keeps a model's vertices on the GPU once and varies only the indices to draw less of it. A cut
 * is first chosen by the size of the details, then narrowed by where the viewer stands, and
 * binding a mesh with it builds that index list on first use and keeps it. The model is held by
 * reference and read again for each new cut, so it must outlive the mesh.
 */
#include "engine/render/world/mesh.h"

#include <glm/gtc/packing.hpp>

#include "engine/render/material.h"
#include "engine/render/model.h"

namespace engine {

namespace {

/// A box has this many. Pieces with fewer are drawn faster whole than in more batches, one for each side seen.
constexpr std::size_t kLeastIndicesToCull = 36;
// A normal's part along an axis counts as none up to this, so rounding does not keep a face that
// is square to another axis.
constexpr float kSquareTolerance = 1e-3f;

struct PackedVertex {
    Vec3 position;
    std::uint32_t normal;
    std::uint32_t paint;
};

Color colorOf(const Model::Vertex& vertex, const Model& model, const Skin* skin) {
    if (!skin || vertex.slot == Model::kNoSlot) return vertex.color;
    const auto found = skin->colors.find(model.slots[vertex.slot]);
    return found == skin->colors.end() ? vertex.color : found->second;
}

// A face is surely unseen only if, on every axis it leans along, the viewer is beyond the opposite
// end of the bounds. With side (-1, 0, 0), normal (1, 0, 0) goes, but (0.7, 0.7, 0) stays because
// y is undecided.
bool facesAway(const Vec3& normal, const MeshCut& cut) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(normal[axis]) > kSquareTolerance && normal[axis] * cut.side[axis] >= 0) return false;
    }
    return true;
}

}  // namespace

MeshCut MeshCut::downTo(float leastSize, const DrawList::Piece& piece) {
    const Vec3 scale = piece.squaredScale();
    // Brings the size into the model's own units by its largest scale: 0.3 in the world at scale 3
    // is 0.1 here.
    const float ownSize = leastSize / std::sqrt(std::max({scale.x, scale.y, scale.z}));
    int level = 0;
    // Level 0 is taken untested, and the climb stops before an empty level, so there is something
    // left to draw.
    while (level + 1 < std::ssize(Model::kDetailSizes) && Model::kDetailSizes[level + 1] <= ownSize &&
           !piece.model->details[level + 1].empty()) {
        ++level;
    }
    return {level};
}

MeshCut MeshCut::seenFrom(const Vec3& eye, const DrawList::Piece& piece) const {
    if (piece.model->details[detail].size() < kLeastIndicesToCull) return *this;
    // The bounds are in the model's space, so the eye is taken there too; this holds for turned
    // and scaled pieces.
    const Vec3 local = inverse(glm::mat3(piece.matrix)) * (eye - Vec3(piece.matrix[3]));
    const Bounds& bounds = piece.model->bounds;
    MeshCut cut = *this;
    // With bounds from 0 to 4, an eye at 7 gives 1, at -2 gives -1 and at 3 gives 0. That allows
    // at most 27 sides for a detail, which limits the index lists kept.
    for (int axis = 0; axis < 3; ++axis)
        cut.side[axis] = (local[axis] > bounds.high[axis]) - (local[axis] < bounds.low[axis]);
    return cut;
}

Mesh::Mesh(const Model& model, const Skin* skin, GLuint firstInstanceInput, std::size_t instanceInputs)
    : model_(model),
      geometry_(sizeof(PackedVertex), {{3, GL_FLOAT, offsetof(PackedVertex, position)},
                                       {4, GL_BYTE, offsetof(PackedVertex, normal)},
                                       {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, paint)}}) {
    std::vector<PackedVertex> vertices;
    for (const Model::Vertex& vertex : model.vertices) {
        const Vec4 paint(gl::rgb(colorOf(vertex, model, skin)) * vertex.shade, vertex.glows);
        vertices.push_back({vertex.position, glm::packSnorm4x8(Vec4(vertex.normal, 0)), glm::packUnorm4x8(paint)});
    }
    geometry_.setVertices(vertices);
    // These belong to the vertex array, so they are set once.
    geometry_.bind();
    for (GLuint input = firstInstanceInput; input < firstInstanceInput + instanceInputs; ++input) {
        glEnableVertexAttribArray(input);
        glVertexAttribDivisor(input, 1);
    }
}

int Mesh::bind(const MeshCut& cut) {
    const auto [entry, isNew] = cuts_.try_emplace(cut);
    Indices& indices = entry->second;
    // The index buffer's binding is stored in the bound vertex array, so this comes first.
    geometry_.bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.buffer);
    if (isNew) {
        // A triangle goes when all its corners face away; most share one normal.
        const Model::Triangles& all = model_.details[cut.detail];
        Model::Triangles kept;
        const auto away = [&](std::uint32_t index) { return facesAway(model_.vertices[index].normal, cut); };
        for (std::size_t i = 0; i < all.size(); i += 3) {
            const auto corners = std::span(all).subspan(i, 3);
            if (!std::ranges::all_of(corners, away)) kept.insert(kept.end(), corners.begin(), corners.end());
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(kept).size_bytes(), kept.data(), GL_STATIC_DRAW);
        indices.count = static_cast<int>(kept.size());
    }
    return indices.count;
}

}  // namespace engine
