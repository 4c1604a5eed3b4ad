#pragma once

#include "engine/navigation/avoidance.h"
#include "engine/navigation/route.h"

namespace engine {

class Agent;
class DiscGrid;
class Ground;

/// The walking of one enabled Agent, by that agent's settings.
class Walker {
public:
    explicit Walker(Agent& agent) : agent_(agent) {}

    std::optional<Vec3> destination;
    bool halted = false;

    /// Takes in what has happened to its object and to the ground since it last looked. False if it is off the mesh.
    bool catchUp(Ground& ground);
    /// One frame's walk. Only for one that has caught up.
    void advance(Ground& ground, DiscGrid& discs, float seconds);
    /// Forgets where it was and what it was doing.
    void reset();

    Disc disc() const;
    bool isOn(const Ground& ground) const;
    const Vec3& velocity() const { return velocity_; }
    float distanceLeft(Ground& ground);

private:
    bool canWalk() const;
    Vec3 wantedVelocity(TiledMesh& mesh, float seconds);
    void placeObject();
    void turnObject(const Vec3& wanted, float seconds);

    Agent& agent_;
    Route route_;
    Sidestep sidestep_;
    int groundRevision_ = 0;  ///< Of the ground that the route is on; 0 for none.
    Vec3 placedAt_{0};        ///< Where it left its object.
    Vec3 stride_{0};          ///< The velocity that it walks at, whether or not it gets anywhere.
    Vec3 velocity_{0};
};

}  // namespace engine
