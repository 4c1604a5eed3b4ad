/*
 * Fronts a Walker that exists only between onEnable and onDisable. Commands write to the walker or
 * do nothing without one, while queries fall back to empty or zero results.
 */
#include "engine/navigation/agent.h"

#include "engine/navigation/area.h"
#include "engine/navigation/walker.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace engine {

Agent::Agent() = default;
// Defined here, where Walker is a complete type, as the unique_ptr needs for deleting it.
Agent::~Agent() = default;

void Agent::describe(Description<Agent>& d) {
    SETTINGS(d, speed, acceleration, turnSpeed, stopWithin, radius, heightOffset);
    d.expects("an acceleration above 0", [](const Agent& agent) { return agent.acceleration > 0; });
}

void Agent::onEnable() {
    walker_ = std::make_unique<Walker>(*this);
    roster<Walker>().join(*walker_);
    land();
}

void Agent::onDisable() {
    // Must precede the reset, since leaving takes the live walker.
    roster<Walker>().leave(*walker_);
    walker_.reset();
}

void Agent::headFor(const Vec3& destination) {
    // Doesn't lift a halt: a halted agent stays so until proceed.
    if (walker_) walker_->destination = destination;
}

std::optional<Vec3> Agent::destination() const {
    return walker_ ? walker_->destination : std::nullopt;
}

void Agent::halt() {
    if (walker_) walker_->halted = true;
}

void Agent::proceed() {
    if (walker_) walker_->halted = false;
}

void Agent::placeAt(const Vec3& point) {
    if (!walker_) return;
    walker_->reset();
    object().setPosition(point + kUp * heightOffset);
    // Lands from the new position, so this comes after setPosition.
    land();
}

bool Agent::onMesh() const {
    return walker_ && NavigationArea::currentGround();
}

Vec3 Agent::velocity() const {
    return onMesh() ? walker_->velocity() : Vec3(0);
}

float Agent::distanceLeft() const {
    // onMesh has checked both pointers used here.
    return onMesh() ? walker_->distanceLeft(*NavigationArea::currentGround()) : 0;
}

void Agent::land() {
    // Needs a walker; callers make sure of it.
    if (Ground* ground = NavigationArea::currentGround()) walker_->catchUp(*ground);
}

}  // namespace engine
