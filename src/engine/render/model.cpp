#include "engine/render/model.h"

#include <ranges>

#include "engine/math/random.h"
#include "engine/render/shapes/shape_list.h"

namespace engine {

namespace {

// A stand-in for ambient occlusion: the sides of a shape darken toward its foot, and a tall shape's more so.
constexpr float kSmallFootShade = 0.88f;
constexpr float kTallFootShade = 0.78f;
constexpr float kTallHeight = 8;

/// A shape that is less than this many times the size that drops out is simplified.
constexpr float kCoarseRange = 6;
/// A model that reaches further than this along the ground, and has at least so many triangles, is split into cells
/// of this size.
constexpr float kCellSize = 32;
constexpr std::size_t kLeastTrianglesToSplit = 1000;

/// The side of a square that looks about as large as a box's broadest view.
float apparentSize(const Vec3& size) {
    return std::sqrt(std::max({size.x * size.y, size.y * size.z, size.z * size.x}));
}

float shadeAt(const Vec3& point, const Vec3& normal, const Bounds& shape) {
    const float foot = blend(kSmallFootShade, kTallFootShade, shape.size().y / kTallHeight);
    const float height = fractionBetween(shape.low.y, shape.high.y, point.y);
    return blend(foot, 1.0f, std::max(height, normal.y));
}

int slotIndex(Model& model, const std::string& slot) {
    if (slot.empty()) return Model::kNoSlot;
    if (std::ranges::count(model.slots, slot) == 0) model.slots.push_back(slot);
    return static_cast<int>(std::ranges::find(model.slots, slot) - model.slots.begin());
}

/// Adds the corners of the faces, each like `look`, and returns their triangles.
Model::Triangles addFaces(Model& model, const shapes::Faces& faces, Model::Vertex look, const Bounds& shape) {
    Model::Triangles triangles;
    for (const shapes::Face& face : faces) {
        look.normal = shapes::normalOf(face);
        if (look.normal == Vec3(0)) continue;
        const auto first = static_cast<std::uint32_t>(model.vertices.size());
        for (const Vec3& point : face) {
            look.position = point;
            look.shade = look.glows ? 1 : shadeAt(point, look.normal, shape);
            model.vertices.push_back(look);
        }
        for (std::uint32_t i = 2; i < face.size(); ++i)
            triangles.insert(triangles.end(), {first, first + i - 1, first + i});
    }
    return triangles;
}

void merge(Model& model, const PlacedShape& shape, const Color& color) {
    const Bounds bounds = shape.bounds();
    const Model::Vertex look{.color = color, .slot = slotIndex(model, shape.slot), .glows = shape.glows};
    const Model::Triangles fine = addFaces(model, shape.faces, look, bounds);
    const Model::Triangles coarse =
        shape.coarseFaces == shape.faces ? fine : addFaces(model, shape.coarseFaces, look, bounds);

    const float size = apparentSize(bounds.size());
    for (std::size_t level = 0; level < model.details.size() && size >= Model::kDetailSizes[level]; ++level) {
        const bool simplified = size < kCoarseRange * Model::kDetailSizes[level];
        std::ranges::copy(simplified ? coarse : fine, std::back_inserter(model.details[level]));
    }
    model.bounds.include(bounds);
}

}  // namespace

Model Model::fromContent(const Node& node) {
    // What lies on something else is usually written after it. Drawing that first spares shading the pixels below.
    const std::vector<PlacedShape> shapes = readShapes(node);
    Model model;
    Random random;
    std::vector<Color> colors;
    for (const PlacedShape& shape : shapes | std::views::reverse) {
        colors.push_back(shape.colors.empty() ? kWhite : shape.colors[random.whole(0, std::ssize(shape.colors))]);
        merge(model, shape, colors.back());
    }

    const Vec3 size = model.bounds.size();
    if (std::max(size.x, size.z) <= kCellSize || model.details[0].size() < 3 * kLeastTrianglesToSplit) return model;
    std::map<std::pair<int, int>, Model> cells;
    auto color = colors.begin();
    for (const PlacedShape& shape : shapes | std::views::reverse) {
        const Vec3 cell = glm::floor((shape.bounds().center() - model.bounds.low) / kCellSize);
        merge(cells[{static_cast<int>(cell.x), static_cast<int>(cell.z)}], shape, *color++);
    }
    Model broad{.bounds = model.bounds};
    for (auto& [place, cell] : cells) broad.cells.push_back(std::move(cell));
    return broad;
}

}  // namespace engine
