#pragma once

#include "engine/scene/component.h"

namespace engine {

class Body;

/// A sprung wheel that carries, drives and steers the Body above it. Its object marks the hub of the car at rest.
class Wheel : public Component {
public:
    float radius = 0.35f;
    float travel = 0.2f;    ///< How far the hub can hang below its place at rest, or rise above it.
    float grip = 1.4f;      ///< The most sideways or forward force, as a multiple of the load on the wheel.
    float motorTorque = 0;  ///< Positive drives forward. Like the next two, it holds until it is changed.
    float brakeTorque = 0;
    float steering = 0;  ///< Degrees to the right.

    /// Where the visible wheel belongs in the world, with suspension, steering and roll.
    Vec3 hubPosition() const;
    Quat hubRotation() const;
    bool grounded() const { return grounded_; }

    /// For the physics step: feels for the ground, and pushes the body.
    void carry();

    static void describe(Description<Wheel>& d);

private:
    void onEnable() override;
    void onDisable() override;
    /// The forward and sideways force of the tyre, under that load, where the body moves at `velocity`.
    Vec3 traction(const Vec3& velocity, const Vec3& groundNormal, float load) const;
    /// The part of the body's mass that rests on this wheel.
    float burden() const;
    Quat steered() const;

    Ref<Body> body_;
    float drop_ = 0;  ///< Of the hub below its place at rest.
    float roll_ = 0;  ///< Degrees about the axle.
    bool grounded_ = false;
};

}  // namespace engine
