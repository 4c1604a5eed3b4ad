#include "engine/physics/wheel.h"

#include "engine/content/description.h"
#include "engine/physics/body.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/contact_solver.h"
#include "engine/scene/clock.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

constexpr float kSpringDamping = 0.6f;  ///< Of what would just stop the car from bouncing.
constexpr float kSlipCancelled = 0.5f;  ///< The share of a slide that a gripping tyre takes away per step.
constexpr float kRollingDrag = 0.08f;   ///< Of the load, while the motor is idle: a car that is left coasts to a halt.
constexpr float kRearGrip = 1.4f;       ///< More grip behind makes a car run wide in a fast turn instead of spinning.
constexpr float kTippingLeverage = 0.25f;  ///< The share of the tyres' true leverage that leans the car.

}  // namespace

void Wheel::describe(Description<Wheel>& d) {
    SETTINGS(d, radius, travel, grip, motorTorque, brakeTorque, steering);
    d.expects("a radius and a travel above 0", [](const Wheel& wheel) { return wheel.radius > 0 && wheel.travel > 0; });
}

void Wheel::onEnable() {
    roster<Wheel>().join(*this);
    body_ = object().findAbove<Body>();
    if (body_) ++body_->wheels_;
}

void Wheel::onDisable() {
    roster<Wheel>().leave(*this);
    if (body_) --body_->wheels_;
    drop_ = 0;
    grounded_ = false;
}

Vec3 Wheel::hubPosition() const {
    return object().position() - object().up() * drop_;
}

Quat Wheel::hubRotation() const {
    return steered() * turnAbout(kRight, roll_);
}

Quat Wheel::steered() const {
    return object().rotation() * fromYaw(steering);
}

float Wheel::burden() const {
    return body_->mass / static_cast<float>(body_->wheels_);
}

void Wheel::carry() {
    if (!body_ || !body_->isFree()) return;
    Body& body = *body_;
    const Vec3 up = object().up();
    const auto isGround = [&](const Proxy& other, const Strike&) {
        return !other.isTrigger && other.body != &body && canStop(other, body);
    };
    // The ray starts a radius above the hub's highest place, so that a hard landing cannot put it under the ground.
    const float lead = travel + radius;
    const auto ground = syncedColliders().firstStruck(Shape::sphere(object().position() + up * lead, 0), -up, 2 * lead,
                                                      service<LayerRules>().blocking(object().layer()), isGround);
    grounded_ = ground.has_value();
    drop_ = ground ? std::max(ground->distance - lead - radius, -travel) : travel;
    if (!ground) return;

    // The spring is as stiff as it must be to hold the hub at its place at rest, whatever the car weighs.
    const Vec3 velocity = body.velocityAt(ground->point);
    const float stiffness = kGravity / travel;
    const float damping = 2 * kSpringDamping * std::sqrt(stiffness);
    const float load =
        burden() * std::max(stiffness * (travel - drop_) - damping * dot(velocity, ground->normal), 0.0f);
    body.pushAt(ground->normal * load, ground->point);

    const float heightOfMass = dot(body.worldMassCenter() - ground->point, up);
    body.pushAt(traction(velocity, ground->normal, load), ground->point + up * heightOfMass * (1 - kTippingLeverage));
    roll_ = wrapAngle(roll_ + dot(velocity, steered() * kForward) * kStep / radius * kDegreesPerRadian);
}

Vec3 Wheel::traction(const Vec3& velocity, const Vec3& groundNormal, float load) const {
    const Vec3 ahead = normalized(cross(steered() * kRight, groundNormal));
    const Vec3 aside = cross(groundNormal, ahead);
    const auto resistance = [&](const Vec3& direction, float most) {
        return std::clamp(-dot(velocity, direction) * burden() * kSlipCancelled / kStep, -most, most);
    };

    const bool isRear = dot(object().position() - body_->worldMassCenter(), body_->object().forward()) < 0;
    const float hold = std::abs(grip) * load;
    const float braking = std::abs(brakeTorque) / radius + (motorTorque == 0 ? kRollingDrag * load : 0);
    const float drive = std::clamp(motorTorque / radius + resistance(ahead, braking), -hold, hold);
    return ahead * drive + aside * resistance(aside, isRear ? hold * kRearGrip : hold);
}

}  // namespace engine
