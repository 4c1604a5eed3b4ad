/*
 * Bakes box-shaped solids into navigation mesh tiles with Recast and packs them for Detour. A
 * terrain is divided into square tiles that share a base height, and bake() spreads the requested
 * ones over several threads. Each tile gets its own TileBaker, which turns solids into floors,
 * removes surplus and walls from them, and makes polygons of the rest. The stages hand their
 * results on through its members, so a baker serves for one tile.
 */
#include "engine/navigation/terrain.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <atomic>
#include <memory>
#include <thread>

namespace engine {

namespace {

// Without the border. Larger tiles mean fewer seams, but more to bake anew when a wall changes.
constexpr int kTileCells = 96;
constexpr float kCellHeight = 0.05f;
/// Recast rounds surfaces up to the next cell. With cells that end just above round heights, those stay as they are.
constexpr float kCellLift = 0.001f;
constexpr int kSmallestRegion = 4;     ///< Cells.
constexpr int kMergedRegion = 400;     ///< Cells, below which a region joins a neighbour.
constexpr float kOutlineError = 1.1f;  ///< Cells.
constexpr float kHeightSampling = 6;   ///< Cells.
constexpr float kHeightError = 0.1f;   ///< Units.
// Detour's tiles hold at most 6 corners per polygon.
constexpr int kCornersPerPolygon = 6;
constexpr int kBoxTriangles[12][3] = {{2, 6, 7}, {2, 7, 3}, {0, 1, 5}, {0, 5, 4}, {0, 2, 3}, {0, 3, 1},
                                      {4, 6, 7}, {4, 7, 5}, {0, 2, 6}, {0, 6, 4}, {1, 3, 7}, {1, 7, 5}};

// Rounded up, so that the ground never comes closer to a wall than asked: 0.5 / 0.3 = 1.67 gives 2
// cells.
int radiusCells(const Terrain& terrain) {
    return static_cast<int>(std::ceil(terrain.agentRadius / terrain.cellSize));
}

// Eroding and outlining look past the edge of a tile. The radius plus 3 cells of surroundings lets
// neighbouring tiles come to the same result at their seam.
int borderCells(const Terrain& terrain) {
    return radiusCells(terrain) + 3;
}

/// Takes one tile through Recast's stages. A stage fails only for want of memory, which leaves the tile empty.
class TileBaker {
public:
    // Headroom is rounded up and the step to the nearest cell: with cells of 0.05, a height of 2
    // makes 40 and a step of 0.4 makes 8.
    TileBaker(const Terrain& terrain, int tile)
        : terrain_(terrain),
          place_(terrain.tilePlace(tile)),
          reach_(terrain.tileReach(tile)),
          heightCells_(static_cast<int>(std::ceil(terrain.agentHeight / kCellHeight))),
          stepCells_(roundToInt(terrain.stepHeight / kCellHeight)) {}

    TileData bake(const std::vector<Block>& walls) {
        if (!findFloors()) return {};
        // Surplus and walls go before makePolygons() erodes the floors, so that the ground keeps
        // the agent's radius from them too.
        cutOffSurplus();
        for (const Block& wall : walls) cutOut(wall);
        return makePolygons() ? pack() : TileData();
    }

private:
    bool findFloors() {
        // With a border of 5 cells on both sides, that is 96 + 10 = 106.
        const int cells = kTileCells + 2 * borderCells(terrain_);
        rcHeightfield solid;
        if (!rcCreateHeightfield(&context_, solid, cells, cells, &reach_.low.x, &reach_.high.x, terrain_.cellSize,
                                 kCellHeight)) {
            return false;
        }
        for (const Block& block : terrain_.solids) {
            if (block.bounds().overlaps(reach_)) rasterize(block, solid);
        }
        // The order matters: this filter makes low kerbs walkable, and the next two then rule out
        // ledges and places without headroom, those kerbs included.
        rcFilterLowHangingWalkableObstacles(&context_, stepCells_, solid);
        rcFilterLedgeSpans(&context_, heightCells_, stepCells_, solid);
        rcFilterWalkableLowHeightSpans(&context_, heightCells_, solid);
        return rcBuildCompactHeightfield(&context_, heightCells_, stepCells_, solid, floors_);
    }

    void rasterize(const Block& block, rcHeightfield& solid) {
        const float flatEnough = std::cos(terrain_.steepestSlope * kRadiansPerDegree);
        for (const auto& triangle : kBoxTriangles) {
            const Vec3 &a = block.corners[triangle[0]], &b = block.corners[triangle[1]],
                       &c = block.corners[triangle[2]];
            // The normal's upright part is the cosine of the slope, 0.71 at 45 degrees, so steeper
            // faces fall below the limit. The absolute value makes the winding irrelevant.
            const bool walkable = std::abs(normalized(cross(b - a, c - a)).y) >= flatEnough;
            rcRasterizeTriangle(&context_, &a.x, &b.x, &c.x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, solid,
                                stepCells_);
        }
    }

    /// Tiles reach further than the terrain does.
    void cutOffSurplus() {
        for (const int axis : {0, 2}) {
            Bounds before = reach_.widened(1);
            Bounds beyond = before;
            // Recast marks the cell of the upper bound too. With a border of 5, ending at the
            // terrain's edge would wipe out cell 5, its first own one; a cell less stops at 4.
            before.high[axis] = terrain_.low[axis] - terrain_.cellSize;
            beyond.low[axis] = terrain_.high[axis];
            for (const Bounds& surplus : {before, beyond}) {
                rcMarkBoxArea(&context_, &surplus.low.x, &surplus.high.x, RC_NULL_AREA, floors_);
            }
        }
    }

    void cutOut(const Block& wall) {
        // Goes round the face in order; 0, 1, 4, 5 would cross itself.
        const Vec3 footprint[] = {wall.corners[0], wall.corners[1], wall.corners[5], wall.corners[4]};
        const Bounds bounds = wall.bounds();
        // Floors too close below the wall lack headroom, and those within a step of its top can be
        // stepped from. With the default agent, a wall from 0 to 0.3 cuts from -2 to -0.1, so a
        // floor at 0 stays whole.
        rcMarkConvexPolyArea(&context_, &footprint[0].x, 4, bounds.low.y - terrain_.agentHeight,
                             bounds.high.y - terrain_.stepHeight, RC_NULL_AREA, floors_);
    }

    bool makePolygons() {
        rcContourSet outlines;
        // Each stage needs the one before, and the chain stops at the first failure. A tile whose
        // floors are all gone has no outlines and ends here as well.
        return rcErodeWalkableArea(&context_, radiusCells(terrain_), floors_) &&
               rcBuildDistanceField(&context_, floors_) &&
               rcBuildRegions(&context_, floors_, borderCells(terrain_), kSmallestRegion, kMergedRegion) &&
               rcBuildContours(&context_, floors_, kOutlineError, 0, outlines) && outlines.nconts > 0 &&
               rcBuildPolyMesh(&context_, outlines, kCornersPerPolygon, polygons_) &&
               rcBuildPolyMeshDetail(&context_, polygons_, floors_, kHeightSampling * terrain_.cellSize, kHeightError,
                                     *heights_);
    }

    TileData pack() {
        // Detour's filters pass over polygons without flags, so each gets one.
        std::fill_n(polygons_.flags, polygons_.npolys, 1);
        // Recast puts the height samples one cell above the floor.
        for (int i = 0; i < heights_->nverts; ++i) heights_->verts[3 * i + 1] -= kCellHeight;

        dtNavMeshCreateParams tile{.verts = polygons_.verts,
                                   .vertCount = polygons_.nverts,
                                   .polys = polygons_.polys,
                                   .polyFlags = polygons_.flags,
                                   .polyAreas = polygons_.areas,
                                   .polyCount = polygons_.npolys,
                                   .nvp = polygons_.nvp,
                                   .detailMeshes = heights_->meshes,
                                   .detailVerts = heights_->verts,
                                   .detailVertsCount = heights_->nverts,
                                   .detailTris = heights_->tris,
                                   .detailTriCount = heights_->ntris,
                                   .tileX = place_.x,
                                   .tileY = place_.y,
                                   .walkableHeight = terrain_.agentHeight,
                                   .walkableRadius = terrain_.agentRadius,
                                   .walkableClimb = terrain_.stepHeight,
                                   .cs = terrain_.cellSize,
                                   .ch = kCellHeight};
        // Recast has taken the border off these bounds again, so they cover the tile's own square
        // and not all of reach_.
        rcVcopy(tile.bmin, polygons_.bmin);
        rcVcopy(tile.bmax, polygons_.bmax);

        unsigned char* bytes = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&tile, &bytes, &size)) return {};
        // Detour allocated the bytes, so dtFree must release them, once the result has its copy.
        const std::unique_ptr<unsigned char, decltype(&dtFree)> owner(bytes, dtFree);
        return TileData(bytes, bytes + size);
    }

    const Terrain& terrain_;
    const glm::ivec2 place_;
    const Bounds reach_;
    const int heightCells_;
    const int stepCells_;
    // False turns off Recast's logging and timing.
    rcContext context_{false};
    rcCompactHeightfield floors_;
    rcPolyMesh polygons_;
    std::unique_ptr<rcPolyMeshDetail, decltype(&rcFreePolyMeshDetail)> heights_{rcAllocPolyMeshDetail(),
                                                                                rcFreePolyMeshDetail};
};

}  // namespace

Bounds Block::bounds() const {
    Bounds bounds;
    for (const Vec3& corner : corners) bounds.include(corner);
    return bounds;
}

float Terrain::tileWidth() const {
    return kTileCells * cellSize;
}

// With cells of 0.3 a tile is 28.8 wide, so 60 units take 3. A terrain without any width still
// gets one tile.
glm::ivec2 Terrain::tileCounts() const {
    return max(glm::ivec2(ceil(Vec2(high.x - low.x, high.z - low.z) / tileWidth())), 1);
}

// The tile's square plus its border: at 5 cells of 0.3, it extends 1.5 units past each side.
Bounds Terrain::tileReach(int tile) const {
    const Vec2 corner = Vec2(low.x, low.z) + Vec2(tilePlace(tile)) * tileWidth();
    const Vec2 from = corner - borderCells(*this) * cellSize;
    const Vec2 to = corner + tileWidth() + borderCells(*this) * cellSize;
    // Every tile starts from the same height step, so that floors match across seams: -9.98 goes
    // down to -10, then up to -9.999.
    const float bottom = std::floor(low.y / kCellHeight) * kCellHeight + kCellLift;
    return {{from.x, bottom, from.y}, {to.x, high.y, to.y}};
}

// Results stand in the order of `tiles`, whichever thread finishes first.
std::vector<TileData> Terrain::bake(const std::vector<int>& tiles, const std::vector<Block>& walls) const {
    std::vector<TileData> baked(tiles.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic counter hands out each index once, so threads write to different elements and
        // need no lock.
        for (std::size_t i = next++; i < tiles.size(); i = next++) baked[i] = TileBaker(*this, tiles[i]).bake(walls);
    };
    std::vector<std::jthread> helpers;
    // The calling thread works too: 3 tiles on 8 cores start 2 helpers. If the number of cores is
    // unknown it is 0, and the caller does everything alone.
    const std::size_t workers = std::min<std::size_t>(tiles.size(), std::thread::hardware_concurrency());
    while (helpers.size() + 1 < workers) helpers.emplace_back(work);
    work();
    helpers.clear();  // Waits for them.
    return baked;
}

}  // namespace engine
