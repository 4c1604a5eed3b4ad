/*
 * Keeps an agent's position and its way as a Detour corridor, a chain of polygons with a point at
 * either end. land() must succeed first, as it puts the corridor on the mesh; aimAt() then fills
 * it with a searched path, and slideTo() moves its near end. Directions and lengths are read from
 * the corners of that corridor afresh at each call.
 */
#include "engine/navigation/route.h"

#include <glm/gtc/type_ptr.hpp>
#include <utility>

namespace engine {

namespace {

constexpr float kDriftShare = 0.1f;  ///< Of the distance to a destination, by which it may move before a new search.
constexpr int kCornersAhead = 4;
constexpr float kShortcutRange = 30;

/// The next corners of a corridor, the end of the way included.
template <int Most>
struct Corners {
    std::array<float, 3 * Most> coordinates;
    int count;

    Corners(dtPathCorridor& corridor, TiledMesh& mesh) {
        std::array<unsigned char, Most> flags;
        std::array<dtPolyRef, Most> polygons;
        count = corridor.findCorners(coordinates.data(), flags.data(), polygons.data(), Most, &mesh.query(),
                                     &mesh.filter());
    }

    Vec3 operator[](int index) const { return glm::make_vec3(&coordinates[3 * index]); }

    // Adds up level distances from corner to corner; the exchange yields the previous point while
    // storing the new one. Corners 3 units ahead and 4 beyond that give 7.
    float lengthFrom(Vec3 position) const {
        float sum = 0;
        for (int i = 0; i < count; ++i) sum += length(flat((*this)[i] - std::exchange(position, (*this)[i])));
        return sum;
    }
};

}  // namespace

bool Route::land(TiledMesh& mesh, const Vec3& point) {
    const std::optional<MeshPoint> nearest = mesh.nearest(point);
    if (nearest) corridor_.reset(nearest->polygon, &nearest->position.x);
    // Without this, aimAt() could take the fresh corridor for one that already leads to the same
    // destination.
    plannedFor_.reset();
    return nearest.has_value();
}

void Route::aimAt(TiledMesh& mesh, const Vec3& destination) {
    // At 20 units the destination may drift by 2 before a new search, at 5 units by only 0.5, so
    // the way grows more exact as the agent closes in.
    const float tolerance = kDriftShare * length(flat(destination - position()));
    if (plannedFor_ && distance(*plannedFor_, destination) <= tolerance) return;
    const std::optional<MeshPoint> goal = mesh.nearest(destination);
    // Keeps the old way, and leaves the plan unchanged so that a later call tries again.
    if (!goal) return;
    const MeshPath path = mesh.path({corridor_.getFirstPoly(), position()}, *goal);
    corridor_.setCorridor(&path.end.x, path.polygons.data(), static_cast<int>(path.polygons.size()));
    plannedFor_ = destination;
}

void Route::slideTo(TiledMesh& mesh, const Vec3& point) {
    corridor_.movePosition(&point.x, &mesh.query(), &mesh.filter());
}

void Route::straighten(TiledMesh& mesh) {
    const Corners<kCornersAhead> corners(corridor_, mesh);
    // Starts at the second corner, since the first is already reached in a straight line.
    for (int i = 1; i < corners.count; ++i) {
        const Vec3 corner = corners[i];
        const float range = std::min(distance(position(), corner), kShortcutRange);
        corridor_.optimizePathVisibility(&corner.x, range, &mesh.query(), &mesh.filter());
    }
}

Route::Leg Route::nextLeg(TiledMesh& mesh) {
    const Corners<kCornersAhead> corners(corridor_, mesh);
    // Detour drops corners that the position has reached, so none are left at the end of the way.
    if (corners.count == 0) return {};
    return {normalized(flat(corners[0] - position())), corners.lengthFrom(position())};
}

float Route::wholeLength(TiledMesh& mesh) {
    // Takes room for as many corners as a path may have, where nextLeg() looks only 4 ahead.
    return Corners<MeshPath::kLongest>(corridor_, mesh).lengthFrom(position());
}

Vec3 Route::position() const {
    return glm::make_vec3(corridor_.getPos());
}

Vec3 Route::end() const {
    return glm::make_vec3(corridor_.getTarget());
}

}  // namespace engine
