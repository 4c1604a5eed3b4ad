/*
 * Keeps a Detour mesh of exchangeable tiles and answers nearest-point and path searches on it. The
 * constructor lays out an empty grid, and setTile fills or clears one place in it. keepConnectedTo
 * and keepWithin clear the flags of unwanted polygons, which the one filter then passes over; a
 * tile set anew brings its own flags, so they have to run after it. nearest gives the MeshPoints
 * that path takes as its ends.
 */
#include "engine/navigation/tiled_mesh.h"

#include <DetourNode.h>

#include <set>
#include <utility>

#include "engine/base/fault.h"

namespace engine {

namespace {

// Detour packs salt, tile and polygon into one reference. In 32 bits, 1024 polygons take 10 and
// the salt needs at least 10, which leaves 12 bits, or 4096 tiles, before init fails.
constexpr int kMostPolygonsPerTile = 1024;
constexpr int kMostSearchNodes = 8192;
constexpr float kFirstReach = 1;  ///< Of the search for the nearest point, which then widens.
// Detour's default filter wants at least one flag in common, so it rejects a polygon that has
// none.
constexpr unsigned short kDropped = 0;

Vec3 centerOf(const dtMeshTile& tile, const dtPoly& polygon) {
    Vec3 sum(0);
    for (int i = 0; i < polygon.vertCount; ++i) {
        const float* corner = &tile.verts[3 * polygon.verts[i]];
        sum += Vec3(corner[0], corner[1], corner[2]);
    }
    return sum / static_cast<float>(polygon.vertCount);
}

}  // namespace

TiledMesh::TiledMesh(const Terrain& terrain)
    : space_{terrain.low, terrain.high}, cellSize_(terrain.cellSize), agentHeight_(terrain.agentHeight) {
    const dtNavMeshParams layout{.orig = {terrain.low.x, terrain.low.y, terrain.low.z},
                                 .tileWidth = terrain.tileWidth(),
                                 .tileHeight = terrain.tileWidth(),
                                 .maxTiles = terrain.tileCount(),
                                 .maxPolys = kMostPolygonsPerTile};
    if (dtStatusFailed(mesh_.init(&layout)) || dtStatusFailed(query_.init(&mesh_, kMostSearchNodes))) {
        fault("the navigation area is too large for its cell size");
    }
}

void TiledMesh::setTile(glm::ivec2 place, const TileData& data) {
    // The place has to be free before addTile. An empty place gives reference 0, which removeTile
    // merely refuses.
    mesh_.removeTile(mesh_.getTileRefAt(place.x, place.y, 0), nullptr, nullptr);
    if (data.empty()) return;
    if (reinterpret_cast<const dtMeshHeader*>(data.data())->polyCount > kMostPolygonsPerTile) {
        fault("the navigation area is too cluttered for its cell size");
    }
    // Detour writes its links into the data, so each mesh needs a copy of its own.
    auto* copy = static_cast<unsigned char*>(dtAlloc(data.size(), DT_ALLOC_PERM));
    std::ranges::copy(data, copy);
    // With DT_TILE_FREE_DATA the mesh owns the copy, but only once addTile has succeeded; after a
    // failure it is still ours to free.
    if (dtStatusFailed(mesh_.addTile(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA, 0, nullptr))) dtFree(copy);
}

void TiledMesh::keepConnectedTo(const MeshPoint& seed) {
    std::set<dtPolyRef> connected{seed.polygon};
    for (std::vector<dtPolyRef> open{seed.polygon}; !open.empty();) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        // This lookup checks nothing, so the seed must be a live reference.
        mesh_.getTileAndPolyByRefUnsafe(open.back(), &tile, &polygon);
        open.pop_back();
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            if (connected.insert(tile->links[link].ref).second) open.push_back(tile->links[link].ref);
        }
    }
    for (int i = 0; i < mesh_.getMaxTiles(); ++i) {
        // Detour's non-const getTile is private, hence as_const. Unused slots have no header and
        // yield no polygons.
        for (const dtPolyRef polygon : polygonsOf(std::as_const(mesh_).getTile(i))) {
            if (!connected.contains(polygon)) mesh_.setPolyFlags(polygon, kDropped);
        }
    }
}

// Judges a polygon by its center alone and keeps or drops it whole. With no tile at the place the
// list is empty, so the null pointer is not followed.
void TiledMesh::keepWithin(const TiledMesh& other, glm::ivec2 place) {
    const dtMeshTile* tile = mesh_.getTileAt(place.x, place.y, 0);
    for (const dtPolyRef polygon : polygonsOf(tile)) {
        const Vec3 center = centerOf(*tile, tile->polys[mesh_.decodePolyIdPoly(polygon)]);
        if (!other.covers(center)) mesh_.setPolyFlags(polygon, kDropped);
    }
}

std::optional<MeshPoint> TiledMesh::nearest(const Vec3& point) const {
    // Searching from the mesh's edge keeps the reach bounded for a point that is far outside, or is no number.
    const Vec3 inside = any(isnan(point)) ? space_.center() : clamp(point, space_.low, space_.high);
    // For a diagonal of 100 the reaches are 1, 4, 16, 64 and 256. The last is at least the
    // diagonal, so it spans the whole space from any point inside.
    for (float reach = kFirstReach; reach < 4 * length(space_.size()); reach *= 4) {
        const std::optional<MeshPoint> found = nearestWithin(inside, reach);
        if (!found) continue;
        // A polygon whose bounds came within reach may itself be further away than one whose bounds did not.
        const float away = length(flat(found->position - inside));
        // Say the first find is 1.3 away at a reach of 1: searching again with 1.3 also sees a
        // polygon at 1.1 that was left out.
        return away <= reach ? found : nearestWithin(inside, away);
    }
    return std::nullopt;
}

MeshPath TiledMesh::path(const MeshPoint& from, const MeshPoint& to) const {
    std::array<dtPolyRef, MeshPath::kLongest> polygons;
    int count = 0;
    const auto search = [&](const MeshPoint& goal) {
        return query_.findPath(from.polygon, goal.polygon, &from.position.x, &goal.position.x, &filter_,
                               polygons.data(), &count, MeshPath::kLongest);
    };

    float wallAt = 0;
    query_.raycast(from.polygon, &from.position.x, &to.position.x, &filter_, &wallAt, nullptr, polygons.data(), &count,
                   MeshPath::kLongest);
    const bool straight = count > 0 && polygons[count - 1] == to.polygon;
    // nearestSearched reads the nodes of the first search; as an argument, it is worked out before
    // the second search clears them.
    if (!straight && dtStatusDetail(search(to), DT_PARTIAL_RESULT)) search(nearestSearched(to.position));
    if (count == 0) return {{from.polygon}, from.position};

    MeshPath path{{polygons.begin(), polygons.begin() + count}};
    // A path that is partial, or cut off at kLongest, stops short of the goal's polygon, so its
    // end is the point of its last polygon nearest the goal.
    query_.closestPointOnPoly(path.polygons.back(), &to.position.x, &path.end.x, nullptr);
    return path;
}

std::optional<MeshPoint> TiledMesh::nearestWithin(const Vec3& point, float reach) const {
    const Vec3 halfSize{reach, space_.size().y, reach};
    MeshPoint found;
    query_.findNearestPoly(&point.x, &halfSize.x, &filter_, &found.polygon, &found.position.x);
    return found.polygon ? std::optional(found) : std::nullopt;
}

// The height test tells storeys apart: for an agent 2 high, a floor 3 above the point does not
// cover it.
bool TiledMesh::covers(const Vec3& point) const {
    const std::optional<MeshPoint> found = nearestWithin(point, cellSize_);
    return found && length(flat(found->position - point)) <= cellSize_ &&
           std::abs(found->position.y - point.y) < agentHeight_;
}

std::vector<dtPolyRef> TiledMesh::polygonsOf(const dtMeshTile* tile) const {
    std::vector<dtPolyRef> polygons;
    const int count = tile && tile->header ? tile->header->polyCount : 0;
    for (int i = 0; i < count; ++i) polygons.push_back(mesh_.getPolyRefBase(tile) | i);
    return polygons;
}

/// Of all the polygons that the last search reached. Detour's own choice goes by the middles of their edges, which
/// on open ground can be many steps out.
MeshPoint TiledMesh::nearestSearched(const Vec3& point) const {
    const dtNodePool& nodes = *query_.getNodePool();
    MeshPoint best;
    // Detour numbers its nodes from 1; index 0 stands for no node.
    for (int i = 1; i <= nodes.getNodeCount(); ++i) {
        MeshPoint candidate{nodes.getNodeAtIdx(i)->id};
        query_.closestPointOnPolyBoundary(candidate.polygon, &point.x, &candidate.position.x);
        if (i == 1 || distance(candidate.position, point) < distance(best.position, point)) best = candidate;
    }
    return best;
}

}  // namespace engine
