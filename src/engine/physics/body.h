#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

inline constexpr float kGravity = 9.81f;

/// The world axes along and about which physics may not move a body; code still may. Combine them with `|`.
/// Content writes a list: `frozen: [x, z, turning]`.
enum class Frozen {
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

constexpr Frozen operator|(Frozen a, Frozen b) {
    return static_cast<Frozen>(static_cast<int>(a) | static_cast<int>(b));
}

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

    static void describe(Description<Body>& d);

private:
    friend class Dynamics;

    void onEnable() override;
    void onDisable() override;

    Vec3 force_{0};
    Vec3 torque_{0};
    std::optional<Vec3> massCenter_;
};

}  // namespace engine
