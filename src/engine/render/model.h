#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"

namespace engine {

class Node;

/// A flat-shaded mesh, merged from a list of simple shapes: see docs/content/models.md.
struct Model {
    static constexpr int kNoSlot = -1;
    /// Level n of detail holds the shapes that are at least kDetailSizes[n] across, the smaller of them simplified.
    static constexpr std::array kDetailSizes{0.0f, 0.06f, 0.12f, 0.25f, 0.5f, 1.0f, 2.0f, 4.0f};

    using Triangles = std::vector<std::uint32_t>;  ///< Three indices each, clockwise from outside.

    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Color color;
        float shade = 1;  ///< Darkens the colour toward the foot of a shape.
        int slot = kNoSlot;
        bool glows = false;
    };

    std::vector<Vertex> vertices;
    std::array<Triangles, kDetailSizes.size()> details;
    std::vector<std::string> slots;
    Bounds bounds;
    /// A broad model with many shapes is kept in parts instead, each of the shapes whose middles lie in one square
    /// of the ground, so that what is out of sight or far off can be left out or simplified part by part. It then has
    /// no vertices of its own. Most models have no parts.
    std::vector<Model> cells;
    /// Above 0 for a ball of this radius round its origin, which a painter may draw as a shaded disc where it looks
    /// small. Its meshes serve where it looks larger, and for its shadow.
    float ballRadius = 0;

    static Model fromContent(const Node& node);
};

}  // namespace engine
