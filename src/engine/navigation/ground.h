#pragma once

#include <memory>

#include "engine/navigation/tiled_mesh.h"

namespace engine {

struct BakedTerrain;

/// Where one can walk on a map right now: the ground that is connected to its seed point, less the standing walls.
class Ground {
public:
    /// Bakes the terrain, unless this run has done so before.
    Ground(const Terrain& terrain, const Vec3& seed);

    /// Bakes anew the tiles on which a wall has come or gone.
    void setWalls(const std::vector<Block>& walls);

    TiledMesh& mesh() { return mesh_; }
    float cellSize() const;
    /// Differs from that of any other ground, and changes when the walls do: points and paths hold only until then.
    int revision() const { return revision_; }

private:
    void install(int tile, const TileData& data);

    std::shared_ptr<const BakedTerrain> baked_;
    TiledMesh withoutWalls_;  ///< Says what is connected, so that ground behind a closed door counts.
    TiledMesh mesh_;
    std::vector<Block> walls_;
    int revision_;
};

}  // namespace engine
