#pragma once

#include <memory>
#include <span>

#include "engine/math/rotation.h"

class btSequentialImpulseConstraintSolver;

namespace engine {

class Body;
class Touches;
struct Proxy;

/// One awake body's part in a step.
struct Motion {
    Body* body;
    Vec3 inertia;
    Vec3 center;  ///< Of its mass, as the step begins.
    Quat rotation;
    Vec3 shift{0};  ///< How far the step moves it.
    Vec3 turn{0};   ///< How far the step turns it: an axis, as long as the angle in radians.
};

/// Has Bullet work out what the contacts do to the bodies.
class ContactSolver {
public:
    ContactSolver();
    ~ContactSolver();

    /// Corrects each body's velocity and spin, and starts its `shift` and `turn` with the way out of any overlap.
    void solve(std::span<Motion> motions, const Touches& touches);

private:
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
};

/// False for the people and litter in the way of a car, which would otherwise stand like walls where agents hold them.
bool canStop(const Proxy& obstacle, const Body& body);

}  // namespace engine
