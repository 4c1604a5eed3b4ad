#pragma once

#include <DetourPathCorridor.h>

#include "engine/navigation/tiled_mesh.h"

namespace engine {

/// One agent's place on a mesh, and its way from there.
class Route {
public:
    /// The next straight stretch.
    struct Leg {
        Vec3 direction{0};   ///< Level, and zero at the end of the way.
        float wayAhead = 0;  ///< As far as the next few corners.
    };

    Route() { corridor_.init(MeshPath::kLongest + 1); }

    /// Starts afresh at the mesh's nearest point, with nowhere to go. False when the mesh is empty.
    bool land(TiledMesh& mesh, const Vec3& point);
    /// Cheap to repeat: it searches only when the destination has moved by a good share of its distance.
    void aimAt(TiledMesh& mesh, const Vec3& destination);
    /// Goes toward `point`, sliding along the mesh's edges.
    void slideTo(TiledMesh& mesh, const Vec3& point);
    /// Drops corners that the search has left on open ground, or that a push has made needless.
    void straighten(TiledMesh& mesh);

    Leg nextLeg(TiledMesh& mesh);
    float wholeLength(TiledMesh& mesh);
    Vec3 position() const;
    Vec3 end() const;

private:
    dtPathCorridor corridor_;
    std::optional<Vec3> plannedFor_;
};

}  // namespace engine
