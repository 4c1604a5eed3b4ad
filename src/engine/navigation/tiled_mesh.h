#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <optional>

#include "engine/navigation/terrain.h"

namespace engine {

/// A point on a navigation mesh.
struct MeshPoint {
    dtPolyRef polygon = 0;
    Vec3 position{0};
};

/// The polygons that lead from one point to `end`.
struct MeshPath {
    static constexpr int kLongest = 512;

    std::vector<dtPolyRef> polygons;
    Vec3 end{0};
};

/// A Detour mesh whose tiles can be exchanged, and the searches on it. They pass over polygons that were dropped.
class TiledMesh {
public:
    explicit TiledMesh(const Terrain& terrain);

    void setTile(glm::ivec2 place, const TileData& data);
    /// Drops all that cannot be walked to from `seed`.
    void keepConnectedTo(const MeshPoint& seed);
    /// Drops those of a tile's polygons that lie where `other` has none.
    void keepWithin(const TiledMesh& other, glm::ivec2 place);

    /// However far away; nothing only when the mesh is empty.
    std::optional<MeshPoint> nearest(const Vec3& point) const;
    /// To `to`, or as near to it as one can get.
    MeshPath path(const MeshPoint& from, const MeshPoint& to) const;

    dtNavMeshQuery& query() { return query_; }
    const dtQueryFilter& filter() const { return filter_; }

private:
    std::optional<MeshPoint> nearestWithin(const Vec3& point, float reach) const;
    bool covers(const Vec3& point) const;
    std::vector<dtPolyRef> polygonsOf(const dtMeshTile* tile) const;
    MeshPoint nearestSearched(const Vec3& point) const;

    dtNavMesh mesh_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
    Bounds space_;
    float cellSize_;
    float agentHeight_;
};

}  // namespace engine
