#pragma once

#include "game/world/traffic/wheeled_car.h"

namespace engine {
class Agent;
}

/// Drives a car round its loop of waypoints. It stops for the hero and for other cars, but not for pedestrians.
/// Its child "Forward" is the sensor.
class TrafficCar : public WheeledCar {
public:
    Ref<SceneObject> move;   ///< Its children are the loop. Without one the car stays parked.
    int moveIndex = 0;       ///< The waypoint that it is driving to.
    float defcultSpeed = 7;  ///< Units a second.
    bool canmove = true;     ///< Nothing holds it up. Only then does it run anybody over.

    // Never read in play.
    List<Ref<SceneObject>> Target;
    float ScopeDistance = 2;
    float ScopeJiaodu = 120;
    float moveTime = 0;

    /// Hands the car to the player.
    void StopCar();
    /// Takes it back into the traffic.
    void ReStart();

    static void describe(Description<TrafficCar>& d);

private:
    void onPhysicsStep() override;
    void onContactStay(const Contact& contact) override;
    void onContactEnd(const Contact& contact) override;

    void lookAhead();
    void halt();
    void cruise();
    Vec3 waypoint() const;
    Agent& agent() const;
};
