/*
 * Draws many pieces in few calls by instancing. Entries are sorted, one record for each is
 * uploaded in that same order, and stretches of neighbours with the same model, skin, cut and
 * handedness are drawn together. A run finds its records by its position among the entries, so
 * these must not move between the upload and the last draw. Meshes are made when first drawn and
 * then kept.
 */
#include "engine/render/world/mesh_batches.h"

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

// Follows the mesh's own three inputs; the five vectors of an instance fill locations 3 to 7 in
// the shader.
constexpr GLuint kFirstInstanceInput = 3;
/// A software renderer starts to fill triangles only when they are flushed to it, and then fills them while it is
/// handed the next ones. Handing them over in parts of about this many keeps both at work.
constexpr std::size_t kTrianglesPerFlush = 8000;
using Instance = std::array<Vec4, 5>;

Instance instanceOf(const DrawList::Piece& piece) {
    const Mat4 rows = transpose(piece.matrix);
    // White at opacity 0.5 becomes (0.5, 0.5, 0.5, 0.5), or (0.5, 0.5, 0.5, 0) when additive,
    // which adds light and covers nothing.
    const Vec4 tint(gl::rgb(piece.color) * piece.color.a, piece.additive ? 0 : piece.color.a);
    // Multiplying a normal by 1 / scale squared before the matrix keeps it square to its face
    // under uneven scaling. The floor avoids dividing by zero for a flattened piece.
    return {rows[0], rows[1], rows[2], tint, Vec4(1.0f / glm::max(piece.squaredScale(), 1e-8f), !piece.lit)};
}

bool isMirrored(const Entry& entry) {
    // Mirroring reverses the winding of triangles, and one call can have only one front face.
    return determinant(glm::mat3(entry.piece->matrix)) < 0;
}

auto kindOf(const Entry& entry) {
    return std::tuple(entry.piece->model, entry.piece->skin, entry.cut);
}

/// Like pieces together, and those in their order. Sorting compares often, so this compares no more than it must.
bool groupsBefore(const Entry& a, const Entry& b) {
    const DrawList::Piece& first = *a.piece;
    const DrawList::Piece& second = *b.piece;
    // Plain < promises no order between pointers to unrelated objects; std::less does.
    if (first.model != second.model) return std::less{}(first.model, second.model);
    if (first.skin != second.skin) return std::less{}(first.skin, second.skin);
    if (a.cut != b.cut) return a.cut < b.cut;
    return a.order < b.order;
}

/// The stretches of entries that one call can draw.
std::vector<std::span<const Entry>> runsOf(const std::vector<Entry>& entries) {
    std::vector<std::span<const Entry>> runs;
    for (auto first = entries.begin(); first != entries.end();) {
        // Only neighbours are joined: kinds A, A, B, A make three runs. Mirrored pieces are not
        // sorted apart, so they can split a group too.
        const auto last = std::find_if(first, entries.end(), [&, mirrored = isMirrored(*first)](const Entry& entry) {
            return kindOf(entry) != kindOf(*first) || isMirrored(entry) != mirrored;
        });
        runs.emplace_back(first, last);
        first = last;
    }
    return runs;
}

}  // namespace

void MeshBatches::drawGrouped(std::vector<Entry>& entries) {
    std::ranges::sort(entries, groupsBefore);
    upload(entries);
    auto runs = runsOf(entries);
    // A run's first entry has its lowest order, so runs go by their nearest piece. Only the spans
    // move, and their positions among the entries still hold.
    std::ranges::sort(runs, {}, [](std::span<const Entry> run) { return run.front().order; });
    for (const auto run : runs) drawRun(run, run.data() - entries.data());
}

void MeshBatches::drawInOrder(std::vector<Entry>& entries) {
    std::ranges::stable_sort(entries, {}, &Entry::order);
    upload(entries);
    for (const auto run : runsOf(entries)) drawRun(run, run.data() - entries.data());
}

void MeshBatches::upload(const std::vector<Entry>& entries) {
    std::vector<Instance> instances;
    instances.reserve(entries.size());
    for (const Entry& entry : entries) instances.push_back(instanceOf(*entry.piece));
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // This replaces the whole store; draws already issued still use the records they were given.
    glBufferData(GL_ARRAY_BUFFER, std::span(instances).size_bytes(), instances.data(), GL_STREAM_DRAW);
}

void MeshBatches::drawRun(std::span<const Entry> run, std::size_t firstInstance) {
    const Entry& first = run.front();
    const DrawList::Piece& piece = *first.piece;
    // The key is a pair of addresses and the skin is read only when the mesh is made, so later
    // changes to a skin's colours do not show.
    Mesh& mesh =
        meshes_.try_emplace({piece.model, piece.skin}, *piece.model, piece.skin, kFirstInstanceInput, Instance().size())
            .first->second;
    const int indexCount = mesh.bind(first.cut);
    // The pointers below take whichever buffer is bound here, and are stored in the vertex array
    // that the mesh has just bound.
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    for (GLuint i = 0; i < Instance().size(); ++i) {
        // The draw call takes no first instance, so the pointers are shifted: run start 3 and
        // input 2 give 3 * 80 + 2 * 16 = 272 bytes.
        const std::size_t offset = firstInstance * sizeof(Instance) + i * sizeof(Vec4);
        glVertexAttribPointer(kFirstInstanceInput + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(offset));
    }
    glFrontFace(isMirrored(first) ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(run.size()));
    unflushed_ += indexCount / 3 * run.size();
    if (unflushed_ >= kTrianglesPerFlush) {
        glFlush();
        unflushed_ = 0;
    }
}

}  // namespace engine
