/*
 * Takes the forces and impulses that game code gives a body, and works out its mass centre and
 * inertia from its colliders. Forces and torques add up in force_ and torque_, whereas kicks
 * change velocity and spin at once; a kinematic body ignores both kinds. Off-centre pushes and
 * kicks take their lever arm from worldMassCenter, which asks balance unless a centre has been
 * set.
 */
#include "engine/physics/body.h"

#include "engine/content/description.h"
#include "engine/physics/collider_index.h"
#include "engine/scene/clock.h"
#include "engine/scene/roster.h"

namespace engine {

Frozen Frozen::fromContent(const Node& node) {
    static const std::map<std::string, Axes> kByName{{"nothing", nothing},
                                                     {"x", x},
                                                     {"y", y},
                                                     {"z", z},
                                                     {"moving", moving},
                                                     {"pitch", pitch},
                                                     {"yaw", yaw},
                                                     {"roll", roll},
                                                     {"turning", turning},
                                                     {"everything", everything}};
    int axes = nothing;
    for (const Node* item : node.oneOrMany()) {
        const auto found = kByName.find(item->text());
        if (found == kByName.end())
            item->reject("expected x, y, z, moving, pitch, yaw, roll, turning, everything or nothing");
        // Names add up as bits: [x, z, turning] gives 1 | 4 | 56 = 61. Listing "nothing" beside
        // others changes nothing.
        axes |= found->second;
    }
    return axes;
}

void Body::describe(Description<Body>& d) {
    SETTINGS(d, mass, gravity, kinematic, damping, spinDamping, friction, frozen, velocity, spin);
    d.expects("a mass above 0", [](const Body& body) { return body.mass > 0; });
}

void Body::push(const Vec3& force) {
    // Forces are summed, so those given while time stands still would otherwise pile up for a
    // later step.
    if (timeScale() > 0 && !kinematic) force_ += force;
}

void Body::twist(const Vec3& torque) {
    if (timeScale() > 0 && !kinematic) torque_ += torque;
}

void Body::pushAt(const Vec3& force, const Vec3& worldPoint) {
    push(force);
    twist(cross(worldPoint - worldMassCenter(), force));
}

void Body::kick(const Vec3& impulse) {
    // Unlike push, this also works at time scale 0.
    if (!kinematic) velocity += impulse / mass;
}

void Body::kickAt(const Vec3& impulse, const Vec3& worldPoint) {
    kick(impulse);
    if (!kinematic) spin += spinFrom(cross(worldPoint - worldMassCenter(), impulse));
}

void Body::blast(float force, const Vec3& origin, float radius, float lift) {
    const Vec3 away = worldMassCenter() - origin;
    // The strength depends on the true distance, before `lift`, which bends only the direction. A
    // force of 100 with a radius of 10 is 60 at distance 4.
    const float strength = force * (1 - fractionBetween(0, radius, length(away)));
    push(normalized(away + kUp * lift) * strength);
}

void Body::setMassCenter(const Vec3& localPoint) {
    massCenter_ = localPoint;
}

Vec3 Body::worldMassCenter() const {
    return massCenter_ ? object().toWorld(*massCenter_) : balance().center;
}

Vec3 Body::velocityAt(const Vec3& worldPoint) const {
    return velocity + cross(spin, worldPoint - worldMassCenter());
}

Body::Balance Body::balance() const {
    constexpr float kThinnest = 0.1f;
    const Vec3 origin = object().position();
    const Quat rotation = object().rotation();

    Bounds solid;
    for (const Proxy* part : syncedColliders().partsOf(*this)) {
        if (part->isTrigger) continue;
        Shape own = part->shape;
        // Undoes the object's turn, so that the box lies along the object's own axes and stays the
        // same size however the body is turned.
        own.center = conjugate(rotation) * (own.center - origin);
        own.rotation = conjugate(rotation) * own.rotation;
        own.halfSpine = conjugate(rotation) * own.halfSpine;
        solid.include(own.bounds());
    }
    // With no solid collider, the body balances like a unit cube round its object's position.
    if (solid.empty()) solid = {Vec3(-0.5f), Vec3(0.5f)};
    // A thin rod would otherwise have almost no inertia about its length, and spinFrom divides by
    // the inertia.
    const Vec3 size = max(solid.size(), kThinnest);
    // For a solid box, inertia about x is mass / 12 * (y² + z²), written here as the squared
    // diagonal less the axis's own square. Mass 12 and size (1, 2, 3) give 14 - (1, 4, 9) = (13,
    // 10, 5).
    return {massCenter_ ? object().toWorld(*massCenter_) : origin + rotation * solid.center(),
            mass / 12 * (squaredLength(size) - size * size)};
}

Vec3 Body::spinFrom(const Vec3& angularImpulse) const {
    const Quat rotation = object().rotation();
    // The inertia holds about the object's axes, so the impulse is turned into them, divided axis
    // by axis and turned back to the world's.
    return rotation * ((conjugate(rotation) * angularImpulse) / balance().inertia);
}

void Body::onEnable() {
    roster<Body>().join(*this);
    regroupColliders();
    wake();
}

void Body::onDisable() {
    roster<Body>().leave(*this);
    regroupColliders();
    // Nothing carries over: a body that is enabled again starts from rest unless code sets it
    // moving.
    velocity = spin = force_ = torque_ = Vec3(0);
}

void Body::regroupColliders() {
    for (const Ref<Collider>& collider : object().findAllBelow<Collider>()) {
        if (collider->proxy_) collider->proxy_->lineage = 0;
        collider->reshape();
    }
}

}  // namespace engine
