#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

class Node;

inline constexpr float kGravity = 9.81f;

/// The world axes along and about which physics may not move a body; code still may. Combine them with `|`.
/// Content writes a list: `frozen: [x, z, turning]`.
struct Frozen {
    enum Axes {
        nothing = 0,
        x = 1,
        y = 2,
        z = 4,
        moving = x | y | z,
        pitch = 8,
        yaw = 16,
        roll = 32,
        turning = pitch | yaw | roll,
        everything = moving | turning,
    };

    int axes;

    constexpr Frozen(int frozenAxes = nothing) : axes(frozenAxes) {}
    static Frozen fromContent(const Node& node);
    bool operator==(const Frozen&) const = default;

    /// 1 for each axis that is free, 0 for the others.
    Vec3 freeToMove() const { return {!(axes & x), !(axes & y), !(axes & z)}; }
    Vec3 freeToTurn() const { return {!(axes & pitch), !(axes & yaw), !(axes & roll)}; }
};

/// Lets forces, gravity and collisions move its object, with the colliders on it and below it. Its fields may be
/// written at any time, and so may its object's place.
class Body : public Component {
public:
    float mass = 1;
    bool gravity = true;
    bool kinematic = false;     ///< Only code moves it, yet it still makes contacts and sets off triggers.
    float damping = 0;          ///< The share of its velocity that it loses per second.
    float spinDamping = 0.05f;  ///< The same for its spin.
    float friction = 0.6f;      ///< 0 slides like ice.
    Frozen frozen = Frozen::nothing;
    Vec3 velocity{0};  ///< Units per second.
    Vec3 spin{0};      ///< Radians per second about the world's axes.

    /// A continuous force: it acts during the next step only, and is dropped at time scale 0.
    void push(const Vec3& force);
    void pushAt(const Vec3& force, const Vec3& worldPoint);
    /// A continuous torque.
    void twist(const Vec3& torque);
    /// An impulse: it changes the velocity at once.
    void kick(const Vec3& impulse);
    void kickAt(const Vec3& impulse, const Vec3& worldPoint);
    /// A continuous force away from `origin` that fades to nothing at `radius`. `lift` lowers the point that it seems
    /// to come from, which throws things upward.
    void blast(float force, const Vec3& origin, float radius, float lift = 0);

    /// In the object's own space. Until it is set, it is the middle of the solid colliders.
    void setMassCenter(const Vec3& localPoint);
    Vec3 worldMassCenter() const;
    Vec3 velocityAt(const Vec3& worldPoint) const;
    /// Whether physics can move it at all.
    bool isFree() const { return !kinematic && frozen != Frozen::everything; }
    bool isOnWheels() const { return wheels_ > 0; }
    /// A body at rest costs nothing until something disturbs it. Game code never needs to call this.
    void wake() { calmSteps_ = 0; }

    static void describe(Description<Body>& d);

private:
    friend class Dynamics;
    friend class Wheel;

    /// How its mass is spread: as if it evenly filled the box round its solid colliders.
    struct Balance {
        Vec3 center;   ///< In the world.
        Vec3 inertia;  ///< About the object's own axes.
    };

    /// What it was like at the last step. It sleeps only for as long as that holds.
    struct Conditions {
        bool gravity = true;
        bool kinematic = false;
        Frozen frozen;
        bool operator==(const Conditions&) const = default;
    };

    void onEnable() override;
    void onDisable() override;
    Balance balance() const;
    Vec3 spinFrom(const Vec3& angularImpulse) const;
    /// Makes the colliders at and below its object look for their body again.
    void regroupColliders();

    Vec3 force_{0};
    Vec3 torque_{0};
    std::optional<Vec3> massCenter_;
    Conditions conditions_;
    Vec3 lastPosition_{0};  ///< Where the last step left it.
    int calmSteps_ = 0;     ///< For how long it has hardly moved.
    int wheels_ = 0;        ///< How many live wheels carry it.
};

}  // namespace engine
