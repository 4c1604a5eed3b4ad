/*
 * Draws many pieces with few calls by instancing. Entries are sorted, packed into one instance
 * buffer in that order, and cut into runs that share a model, skin, level of detail and winding,
 * each drawn by one call. Upload must follow the sort, since a run finds its instances by its
 * place in the list. Meshes are built on first use and kept under the addresses of their model and
 * skin, so neither may change or give up its address while this object is in use.
 */
#include "engine/render/mesh_batches.h"

#include <glm/gtc/packing.hpp>

#include "engine/render/material.h"
#include "engine/render/model.h"

namespace engine {

const std::string_view MeshBatches::kInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;  // The last is 1 where it glows.
layout(location = 3) in vec4 rowX;
layout(location = 4) in vec4 rowY;
layout(location = 5) in vec4 rowZ;
layout(location = 6) in vec4 tint;   // Premultiplied.
layout(location = 7) in vec4 look;   // 1 / scale squared, then 1 if unlit.

vec3 toWorld(vec4 local) {
    return vec3(dot(rowX, local), dot(rowY, local), dot(rowZ, local));
}
)";

namespace {

using Entry = MeshBatches::Entry;

struct PackedVertex {
    Vec3 position;
    std::uint32_t normal;
    std::uint32_t paint;
};

// The five vectors of an `Instance` feed inputs 3 to 7 of `kInputs` in that order, so the two must
// change together.
constexpr GLuint kFirstInstanceInput = 3;
using Instance = std::array<Vec4, 5>;

// The columns of a matrix are its scaled axes, so a scale of 2 along x gives 4 here.
Vec3 squaredScale(const Mat4& matrix) {
    return {squaredLength(matrix[0]), squaredLength(matrix[1]), squaredLength(matrix[2])};
}

Instance instanceOf(const DrawList::Piece& piece) {
    // GLM stores columns, while `toWorld` takes a dot product with each row; the last row is not
    // sent.
    const Mat4 rows = transpose(piece.matrix);
    // Red at half opacity becomes (0.5, 0, 0, 0.5), or (0.5, 0, 0, 0) if additive: with
    // premultiplied blending, an alpha of 0 adds light and dims nothing behind it.
    const Vec4 tint(gl::rgb(piece.color) * piece.color.a, piece.additive ? 0 : piece.color.a);
    // The lower limit keeps a piece that is flattened along an axis from dividing by zero.
    return {rows[0], rows[1], rows[2], tint, Vec4(1.0f / glm::max(squaredScale(piece.matrix), 1e-8f), !piece.lit)};
}

// A negative determinant means that the matrix flips the winding of triangles, so `drawRun` has to
// swap the front face for such pieces, and they need runs of their own.
bool isMirrored(const Entry& entry) {
    return determinant(glm::mat3(entry.piece->matrix)) < 0;
}

auto kindOf(const Entry& entry) {
    return std::tuple(entry.piece->model, entry.piece->skin, entry.detail);
}

/// The stretches of entries that one call can draw.
std::vector<std::span<const Entry>> runsOf(const std::vector<Entry>& entries) {
    std::vector<std::span<const Entry>> runs;
    for (auto first = entries.begin(); first != entries.end();) {
        const auto last = std::find_if(first, entries.end(), [&, mirrored = isMirrored(*first)](const Entry& entry) {
            return kindOf(entry) != kindOf(*first) || isMirrored(entry) != mirrored;
        });
        runs.emplace_back(first, last);
        first = last;
    }
    return runs;
}

// A slot that the skin does not name keeps the model's own colour.
Color colorOf(const Model::Vertex& vertex, const Model& model, const Skin* skin) {
    if (!skin || vertex.slot == Model::kNoSlot) return vertex.color;
    const auto found = skin->colors.find(model.slots[vertex.slot]);
    return found == skin->colors.end() ? vertex.color : found->second;
}

gl::Geometry makeMesh(const Model& model, const Skin* skin) {
    std::vector<PackedVertex> vertices;
    for (const Model::Vertex& vertex : model.vertices) {
        const Vec4 paint(gl::rgb(colorOf(vertex, model, skin)) * vertex.shade, vertex.glows);
        vertices.push_back({vertex.position, glm::packSnorm4x8(Vec4(vertex.normal, 0)), glm::packUnorm4x8(paint)});
    }
    gl::Geometry mesh(sizeof(PackedVertex), {{3, GL_FLOAT, offsetof(PackedVertex, position)},
                                             {4, GL_BYTE, offsetof(PackedVertex, normal)},
                                             {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, paint)}});
    mesh.setVertices(vertices);
    mesh.setIndices(model.indices);
    // A divisor of 1 moves these inputs on once per instance instead of once per vertex. Where
    // they read from is set anew by `drawRun`.
    for (GLuint i = 0; i < Instance().size(); ++i) {
        glEnableVertexAttribArray(kFirstInstanceInput + i);
        glVertexAttribDivisor(kFirstInstanceInput + i, 1);
    }
    return mesh;
}

}  // namespace

int MeshBatches::detailFor(const DrawList::Piece& piece, float leastSize) {
    const Vec3 scale = squaredScale(piece.matrix);
    // Brings the size into the model's own space by its most stretched axis. A least size of 1 at
    // a scale of 4 becomes 0.25, which allows level 3, unless a level on the way there has no
    // triangles.
    const float ownSize = leastSize / std::sqrt(std::max({scale.x, scale.y, scale.z}));
    int level = 0;
    while (level + 1 < std::ssize(Model::kDetailSizes) && Model::kDetailSizes[level + 1] <= ownSize &&
           piece.model->details[level + 1] > 0) {
        ++level;
    }
    return level;
}

void MeshBatches::drawGrouped(std::vector<Entry>& entries) {
    // Sorting by order within a kind puts the lowest of each run at its front, which the sort of
    // the runs relies on.
    std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair(kindOf(entry), entry.order); });
    upload(entries);
    auto runs = runsOf(entries);
    // Kind A at orders 1 and 9 and kind B at 5 are drawn as A1, A9, B5: one call fewer, at the
    // price of exact order.
    std::ranges::sort(runs, {}, [](std::span<const Entry> run) { return run.front().order; });
    for (const auto run : runs) drawRun(run, run.data() - entries.data());
}

void MeshBatches::drawInOrder(std::vector<Entry>& entries) {
    // Equal orders stay as the caller gave them. Only neighbours are joined, so kinds A, B, A take
    // three calls.
    std::ranges::stable_sort(entries, {}, &Entry::order);
    upload(entries);
    for (const auto run : runsOf(entries)) drawRun(run, run.data() - entries.data());
}

void MeshBatches::upload(const std::vector<Entry>& entries) {
    std::vector<Instance> instances;
    instances.reserve(entries.size());
    for (const Entry& entry : entries) instances.push_back(instanceOf(*entry.piece));
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    glBufferData(GL_ARRAY_BUFFER, std::span(instances).size_bytes(), instances.data(), GL_STREAM_DRAW);
}

void MeshBatches::drawRun(std::span<const Entry> run, std::size_t firstInstance) {
    const Entry& first = run.front();
    meshOf(*first.piece).bind();
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    for (GLuint i = 0; i < Instance().size(); ++i) {
        // The offset stands in for a base instance, which OpenGL ES 3.0 draw calls lack. For a run
        // that starts at instance 10, input 4 begins at 10 * 80 + 16 = 816 bytes.
        const std::size_t offset = firstInstance * sizeof(Instance) + i * sizeof(Vec4);
        glVertexAttribPointer(kFirstInstanceInput + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(offset));
    }
    glFrontFace(isMirrored(first) ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, first.piece->model->details[first.detail], GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(run.size()));
}

const gl::Geometry& MeshBatches::meshOf(const DrawList::Piece& piece) {
    // Without slots a model looks the same in any skin, so all skins share one mesh under a null
    // key.
    const std::pair key(piece.model, piece.model->slots.empty() ? nullptr : piece.skin);
    auto found = meshes_.find(key);
    if (found == meshes_.end()) found = meshes_.emplace(key, makeMesh(*key.first, key.second)).first;
    return found->second;
}

}  // namespace engine
