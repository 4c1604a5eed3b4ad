#pragma once

#include <vector>

#include "engine/physics/shape.h"

namespace engine {

/// A box, or what stands in for another shape. Bits 0, 1 and 2 of a corner's index say +x, +y and +z.
struct Block {
    std::array<Vec3, 8> corners;

    Bounds bounds() const;
    bool operator==(const Block&) const = default;
};

/// One square of a navigation mesh in Detour's format; empty where nothing is walkable.
using TileData = std::vector<unsigned char>;

/// Everything that a navigation mesh is baked from. Equal terrains give equal meshes.
struct Terrain {
    std::vector<Block> solids;
    Vec3 low{0};  ///< The corners of the space that is baked.
    Vec3 high{0};
    float cellSize = 0;
    float agentRadius = 0;
    float agentHeight = 0;
    float stepHeight = 0;
    float steepestSlope = 0;  ///< Degrees.

    bool operator==(const Terrain&) const = default;

    // Tiles are numbered row by row, from `low`.
    float tileWidth() const;
    glm::ivec2 tileCounts() const;
    int tileCount() const { return tileCounts().x * tileCounts().y; }
    glm::ivec2 tilePlace(int tile) const { return {tile % tileCounts().x, tile / tileCounts().x}; }
    /// The space whose content shapes that tile: its own, and a border.
    Bounds tileReach(int tile) const;

    /// Bakes those tiles, on all cores, with the footprints of the upright `walls` cut out.
    std::vector<TileData> bake(const std::vector<int>& tiles, const std::vector<Block>& walls) const;
};

}  // namespace engine
