#include "engine/physics/dynamics.h"

#include "engine/physics/touches.h"
#include "engine/physics/wheel.h"
#include "engine/scene/clock.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kFastestSpin = 7;    ///< Radians per second.
constexpr float kCalmSpeed = 0.04f;  ///< Units or radians per second.
constexpr int kStepsToSleep = 30;

/// The largest round shape that surely lies inside a shape.
Shape coreOf(const Shape& shape) {
    const Vec3& half = shape.halfSize;
    return shape.isBox ? Shape::sphere(shape.center, std::min({half.x, half.y, half.z})) : shape;
}

/// As much of `travel` as brings the body up to the first thing in its way, so that nothing is too fast to collide.
Vec3 unobstructed(const Body& body, const Vec3& travel) {
    const float span = length(travel);
    if (span <= kContactGap) return travel;

    const ColliderIndex& index = service<ColliderIndex>();
    const auto isInTheWay = [&](const Proxy& other, const Strike& strike) {
        const bool headsIn = -dot(travel, strike.normal) > kContactGap;
        return headsIn && !other.isTrigger && other.body != &body && canStop(other, body);
    };
    float reach = span;
    for (const Proxy* part : index.partsOf(body)) {
        if (part->isTrigger || !part->leaf) continue;
        const int mask = service<LayerRules>().blocking(part->layer);
        if (const auto obstacle = index.firstStruck(coreOf(part->shape), travel / span, reach, mask, isInTheWay)) {
            reach = obstacle->distance;
        }
    }
    return travel * (reach / span);
}

}  // namespace

void Dynamics::step() {
    roster<Wheel>().forEach([](Wheel& wheel) { wheel.carry(); });
    roster<Body>().forEach(noticeChanges);
    updateTouches();

    motions_.clear();
    roster<Body>().forEach([&](Body& body) {
        if (!stirs(body)) return;
        accelerate(body);
        const Body::Balance balance = body.balance();
        motions_.push_back({&body, balance.inertia, balance.center, body.object().rotation()});
    });
    solver_.solve(motions_, service<Touches>());
    for (Motion& motion : motions_) advance(motion);
    for (const Motion& motion : motions_) place(motion);

    // A body that has just arrived is reported before it is bounced, so that game code can still let it through.
    updateTouches();
    service<Touches>().report();
}

void Dynamics::updateTouches() {
    for (const Disturbance& by : service<Touches>().update()) {
        // Two bodies that are both coming to rest must not keep each other awake.
        const bool isCalm = by.cause && by.cause->isFree() && by.cause->calmSteps_ > 0;
        if (!isCalm) by.body->wake();
    }
}

void Dynamics::noticeChanges(Body& body) {
    const Body::Conditions now{body.gravity, body.kinematic, body.frozen};
    if (now == body.conditions_) return;
    if (now.kinematic != body.conditions_.kinematic) body.regroupColliders();
    body.conditions_ = now;
    body.wake();
}

bool Dynamics::stirs(Body& body) {
    constexpr Vec3 kNone(0);
    if (!body.isFree()) {
        body.velocity = body.spin = body.force_ = body.torque_ = kNone;
        return false;
    }
    const bool isDriven = body.force_ != kNone || body.torque_ != kNone;
    const bool isAsleep = body.calmSteps_ >= kStepsToSleep;
    const bool wasSetMoving = isAsleep && (body.velocity != kNone || body.spin != kNone);
    if (isDriven || wasSetMoving || body.object().position() != body.lastPosition_) body.wake();
    return body.calmSteps_ < kStepsToSleep;
}

void Dynamics::accelerate(Body& body) {
    body.velocity += body.force_ / body.mass * kStep;
    if (body.gravity) body.velocity.y -= kGravity * kStep;
    if (body.torque_ != Vec3(0)) body.spin += body.spinFrom(body.torque_ * kStep);
    body.force_ = body.torque_ = Vec3(0);

    body.velocity *= body.frozen.freeToMove() * clamp01(1 - body.damping * kStep);
    body.spin *= body.frozen.freeToTurn() * clamp01(1 - body.spinDamping * kStep);
    if (const float rate = length(body.spin); rate > kFastestSpin) body.spin *= kFastestSpin / rate;
}

void Dynamics::advance(Motion& motion) {
    Body& body = *motion.body;
    motion.shift += unobstructed(body, body.velocity * kStep);
    motion.turn += body.spin * kStep;

    // Only friction brings a body to rest: one that drifts without gravity goes on, however slowly.
    const float calm = body.gravity ? kCalmSpeed : 0;
    const bool isCalm = length(motion.shift) <= calm * kStep && length(motion.turn) <= calm * kStep;
    body.calmSteps_ = isCalm ? body.calmSteps_ + 1 : 0;
    if (body.calmSteps_ >= kStepsToSleep) body.velocity = body.spin = Vec3(0);
}

void Dynamics::place(const Motion& motion) {
    SceneObject& object = motion.body->object();
    Vec3 shift = motion.shift;
    if (const float angle = length(motion.turn); angle > 0) {
        const Quat turn = angleAxis(angle, motion.turn / angle);
        const Vec3 arm = object.position() - motion.center;
        shift += (turn * arm - arm) * motion.body->frozen.freeToMove();
        object.setRotation(normalize(turn * motion.rotation));
    }
    if (shift != Vec3(0)) object.moveBy(shift);
    motion.body->lastPosition_ = object.position();
}

}  // namespace engine
