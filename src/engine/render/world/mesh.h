#pragma once

#include <compare>
#include <map>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

namespace engine {

/// Which of a model's triangles to draw.
struct MeshCut {
    int detail = 0;             ///< An index into Model::details.
    std::array<int, 3> side{};  ///< Along each of its axes: -1 or 1 where the viewer is beyond that end of it.

    /// Leaves out a piece's shapes below that size in the world, but never all of them.
    static MeshCut downTo(float leastSize, const DrawList::Piece& piece);
    /// Also leaves out the faces that are turned away from there, such as half of a building's windows.
    MeshCut seenFrom(const Vec3& eye, const DrawList::Piece& piece) const;

    auto operator<=>(const MeshCut&) const = default;
};

/// A model in one skin, on the GPU.
class Mesh {
public:
    /// The `instanceInputs` inputs from `firstInstanceInput` on are read once for each instance: the caller points them
    /// at its instances once the mesh is bound.
    Mesh(const Model& model, const Skin* skin, GLuint firstInstanceInput, std::size_t instanceInputs);

    /// Returns how many indices there are to draw.
    int bind(const MeshCut& cut);

private:
    struct Indices {
        gl::Name buffer{glGenBuffers, glDeleteBuffers};
        int count = 0;
    };

    const Model& model_;
    gl::Geometry geometry_;
    std::map<MeshCut, Indices> cuts_;
};

}  // namespace engine
