#include "engine/render/model.h"

#include <functional>
#include <map>

#include "engine/math/random.h"
#include "engine/render/shape_list.h"

namespace engine {

namespace {

// A stand-in for ambient occlusion: the sides of a shape darken toward its foot, and a tall shape's more so.
constexpr float kSmallFootShade = 0.88f;
constexpr float kTallFootShade = 0.72f;
constexpr float kTallHeight = 8;

Bounds boundsOf(const PlacedShape& shape) {
    Bounds bounds;
    for (const shapes::Face& face : shape.faces) {
        for (const Vec3& point : face) bounds.include(point);
    }
    return bounds;
}

/// The side of a square that looks about as large as the shape's broadest view.
float apparentSize(const PlacedShape& shape) {
    const Vec3 size = boundsOf(shape).size();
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

void merge(Model& model, const PlacedShape& shape, Random& random) {
    const Bounds bounds = boundsOf(shape);
    const Color color = shape.colors.empty() ? kWhite : shape.colors[random.whole(0, std::ssize(shape.colors))];
    const int slot = slotIndex(model, shape.slot);
    for (const shapes::Face& face : shape.faces) {
        const Vec3 normal = shapes::normalOf(face);
        if (normal == Vec3(0)) continue;
        const auto first = static_cast<std::uint32_t>(model.vertices.size());
        for (const Vec3& point : face) {
            const float shade = shape.glows ? 1 : shadeAt(point, normal, bounds);
            model.vertices.push_back({point, normal, color, shade, slot, shape.glows});
        }
        for (std::uint32_t i = 2; i < face.size(); ++i) {
            model.indices.insert(model.indices.end(), {first, first + i - 1, first + i});
        }
    }
    model.bounds.include(bounds);
}

}  // namespace

Model Model::fromContent(const Node& node) {
    std::multimap<float, PlacedShape, std::greater<>> largestFirst;
    for (PlacedShape& shape : readShapes(node)) largestFirst.emplace(apparentSize(shape), std::move(shape));

    Model model;
    Random random;
    for (const auto& [size, shape] : largestFirst) {
        merge(model, shape, random);
        for (std::size_t level = 0; level < kDetailSizes.size() && kDetailSizes[level] <= size; ++level) {
            model.details[level] = static_cast<int>(model.indices.size());
        }
    }
    return model;
}

}  // namespace engine
