#include "game/world/traffic/traffic_car.h"

#include "engine/navigation/agent.h"
#include "engine/physics/body.h"
#include "engine/physics/casts.h"
#include "engine/physics/contact.h"
#include "engine/scene/scene.h"
#include "game/core/target_tag.h"
#include "game/world/traffic/player_car.h"
#include "game/world/units/soldier_animator.h"

namespace {

constexpr float kSensorRadius = 0.2f;
constexpr float kSensorHalfWidth = 0.75f;  ///< Of its axis: with the radius, the sensor is as wide as the car.
constexpr float kSensorReach = 3;
constexpr float kWaypointReach = 1;

bool isPedestrian(const SceneObject& other) {
    return other.hasTag("Enemy") && other.find<Modularity::SoldierEnemyAnimCtrl>() && other.get<ArticalTag>().isNPC;
}

}  // namespace

void TrafficCar::describe(Description<TrafficCar>& d) {
    d.extends<WheeledCar>();
    SETTINGS(d, move, moveIndex, defcultSpeed, canmove, Target, ScopeDistance, ScopeJiaodu, moveTime);
    OPERATIONS(d, StopCar, ReStart);
}

void TrafficCar::StopCar() {
    agent().speed = 0;
    object().get<PlayerCar>().takeOver();
    setEnabled(false);
}

void TrafficCar::ReStart() {
    object().get<PlayerCar>().setEnabled(false);
    // The agent is to move it alone: a free body would go on rolling under it.
    object().get<Body>().frozen = Frozen::everything;
    object().setRotation(fromYaw(yawOf(object().forward())));
    agent().setEnabled(true);
    setEnabled(true);
    cruise();
}

void TrafficCar::onPhysicsStep() {
    if (!move) return halt();
    lookAhead();
    if (!canmove) return;
    if (distance(object().position(), waypoint()) < kWaypointReach) moveIndex = (moveIndex + 1) % move->childCount();
    agent().headFor(waypoint());
}

void TrafficCar::lookAhead() {
    // Across the whole front, since a car that the player left may stand anywhere across the lane. The way that it
    // moves can differ from the way that it faces while it turns into its lane or is steered round something.
    const SceneObject& sensor = object().child("Forward");
    const Vec3 moving = flat(agent().velocity());
    const Vec3 heading = moving != Vec3(0) ? normalized(moving) : sensor.forward();
    // From its middle, whose cast skips only the car itself: whatever already reaches into its front is seen too.
    const Vec3 middle = object().position() + kUp * dot(sensor.position() - object().position(), kUp);
    const float front = dot(sensor.position() - object().position(), sensor.forward());
    const Vec3 aside = cross(kUp, heading) * kSensorHalfWidth;
    const std::optional<Hit> hit =
        castCapsule(middle - aside, middle + aside, kSensorRadius, heading, front + kSensorReach);
    if (!hit) {
        cruise();
    } else if (hit->object->hasTag("Car") || hit->object->hasTag("Player")) {
        halt();
    }
}

void TrafficCar::onContactStay(const Contact& contact) {
    if (contact.object.hasTag("Player")) halt();
    if (canmove && isPedestrian(contact.object)) contact.object.send("BeAttackCar");
}

void TrafficCar::onContactEnd(const Contact& contact) {
    if (contact.object.hasTag("Player")) cruise();
}

void TrafficCar::halt() {
    canmove = false;
    moveTime = 0;
    agent().speed = 0;
    agent().headFor(object().position());
}

void TrafficCar::cruise() {
    canmove = true;
    agent().speed = defcultSpeed;
    if (move) agent().headFor(waypoint());
}

Vec3 TrafficCar::waypoint() const {
    return move->child(moveIndex).position();
}

Agent& TrafficCar::agent() const {
    return object().get<Agent>();
}
