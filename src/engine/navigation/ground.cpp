/*
 * Keeps the walkable mesh of one map up to date as walls come and go. The constructor takes the
 * tiles baked without walls from a cache shared by the whole run, builds a mesh that records what
 * the seed connects to, and trims the live mesh to it. Later, setWalls() bakes only the affected
 * tiles and trims them in the same way.
 */
#include "engine/navigation/ground.h"

#include <numeric>

#include "engine/base/fault.h"
#include "engine/base/services.h"

namespace engine {

struct BakedTerrain {
    Terrain terrain;
    std::vector<TileData> tiles;
};

namespace {

/// The terrains that this run has baked, so that a map that is played again starts at once.
class BakedTerrains {
public:
    // Baking covers every tile in order, so a tile's number is also its index in the result.
    std::shared_ptr<const BakedTerrain> of(const Terrain& terrain) {
        for (const auto& baked : kept_) {
            if (baked->terrain == terrain) return baked;
        }
        std::vector<int> tiles(terrain.tileCount());
        std::iota(tiles.begin(), tiles.end(), 0);
        // Drops the one baked longest ago. A Ground that still uses it holds its own share, so it
        // lives on.
        if (kept_.size() == kMostKept) kept_.erase(kept_.begin());
        return kept_.emplace_back(std::make_shared<BakedTerrain>(terrain, terrain.bake(tiles, {})));
    }

private:
    static constexpr std::size_t kMostKept = 16;

    std::vector<std::shared_ptr<const BakedTerrain>> kept_;
};

// One counter for all grounds, so that no two of them share a revision.
struct GroundRevisions {
    int latest = 0;
};

int nextRevision() {
    return ++service<GroundRevisions>().latest;
}

std::vector<Block> wallsWithin(const std::vector<Block>& walls, const Bounds& space) {
    std::vector<Block> within = walls;
    std::erase_if(within, [&](const Block& wall) { return !wall.bounds().overlaps(space); });
    return within;
}

}  // namespace

Ground::Ground(const Terrain& terrain, const Vec3& seed)
    : withoutWalls_(terrain), mesh_(terrain), revision_(nextRevision()) {
    baked_ = service<BakedTerrains>().of(terrain);
    const int count = terrain.tileCount();
    for (int tile = 0; tile < count; ++tile) withoutWalls_.setTile(terrain.tilePlace(tile), baked_->tiles[tile]);

    const std::optional<MeshPoint> start = withoutWalls_.nearest(seed);
    if (!start) fault("the navigation area has no walkable ground");
    // Must precede install(), which trims the live mesh to what is left here.
    withoutWalls_.keepConnectedTo(*start);
    for (int tile = 0; tile < count; ++tile) install(tile, baked_->tiles[tile]);
}

void Ground::setWalls(const std::vector<Block>& walls) {
    if (walls == walls_) return;
    const Terrain& terrain = baked_->terrain;
    std::vector<int> changed;
    for (int tile = 0; tile < terrain.tileCount(); ++tile) {
        const Bounds reach = terrain.tileReach(tile);
        // Compares old and new walls near the tile, so a wall that moves from tile 2 to tile 5
        // rebakes both. The lists keep their order, so a mere reordering counts as a change as
        // well.
        if (wallsWithin(walls, reach) != wallsWithin(walls_, reach)) changed.push_back(tile);
    }
    walls_ = walls;
    revision_ = nextRevision();
    const std::vector<TileData> tiles = terrain.bake(changed, walls);
    // The baked tiles come back in the order of `changed`, not by tile number.
    for (std::size_t i = 0; i < changed.size(); ++i) install(changed[i], tiles[i]);
}

float Ground::cellSize() const {
    return baked_->terrain.cellSize;
}

void Ground::install(int tile, const TileData& data) {
    const glm::ivec2 place = baked_->terrain.tilePlace(tile);
    mesh_.setTile(place, data);
    mesh_.keepWithin(withoutWalls_, place);
}

}  // namespace engine
