/*
 * Clones a salvo's two missiles at their launch points and flies them through a stepwise fan-out.
 * The caller awaits fanOut and then releases them, either with homeOn or with face and
 * pushForward. Every step goes through flying, which passes over missiles that have gone.
 */
#include "game/combat/mech/missile_pair.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/combat/shots/mech_missile.h"

namespace {

constexpr float kForcePerWaypoint = 200;
constexpr float kWaypointInterval = 0.07f;

}  // namespace

MissilePair::MissilePair(const SceneObject& model, SceneObject& leftPoint, SceneObject& rightPoint) {
    for (SceneObject* point : {&leftPoint, &rightPoint}) {
        SceneObject& missile = clone(model, point->position());
        missile.show();
        launches_.push_back({missile, point});
    }
}

List<MissilePair::Launch> MissilePair::flying() const {
    // Filters a copy, so launches_ keeps both entries, and fanOut can still read its waypoint
    // count from the first.
    List<Launch> left = launches_;
    std::erase_if(left, [](const Launch& launch) { return !launch.missile; });
    return left;
}

Routine MissilePair::fanOut() {
    // The left point sets the count for both sides, so the right one needs at least as many
    // children.
    const int waypoints = launches_.front().point->childCount();
    for (int i = 0; i < waypoints; ++i) {
        // Asked for again at each waypoint, because a missile may vanish during the wait.
        for (const Launch& launch : flying()) {
            launch.missile->get<Body>().velocity = Vec3(0);
            launch.missile->face(launch.point->child(i).position());
        }
        // The push grows with the index: 0 at the first waypoint, then 200, then 400.
        pushForward(kForcePerWaypoint * static_cast<float>(i));
        co_await wait(kWaypointInterval);
    }
    for (const Launch& launch : flying()) {
        launch.missile->get<Body>().velocity = Vec3(0);
        launch.missile->get<BoxCollider>().setEnabled(true);
    }
}

void MissilePair::homeOn(SceneObject& target, bool isPlayer) {
    logDebug("侦测到目标:");
    face(target.position());
    for (const Launch& launch : flying()) {
        auto& flight = launch.missile->get<ISBullect>();
        flight.flloow = target;
        flight.isPlayer = isPlayer;
    }
}

void MissilePair::face(const Vec3& point) {
    for (const Launch& launch : flying()) launch.missile->face(point);
}

void MissilePair::pushForward(float force) {
    for (const Launch& launch : flying()) launch.missile->get<Body>().push(launch.missile->forward() * force);
}
