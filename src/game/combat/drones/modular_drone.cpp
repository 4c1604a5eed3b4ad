/*
 * Runs the wingman in two halves of a frame that share `targetGameObject`. `onFrame` counts down
 * to the next shot, then attacks the target or looks for one; `onLateFrame` moves the drone and
 * sets its firing state by the distance to that target.
 */
#include "game/combat/drones/modular_drone.h"

#include "engine/physics/body.h"
#include "game/combat/quarry.h"

namespace Modularity {
namespace {

constexpr float kAlertDistance = 15;
constexpr float kGiveUpDistance = 20;
constexpr float kApproachPerFrame = 0.2f;

}  // namespace

void ComPanionPlaneBaseShotting::describe(Description<ComPanionPlaneBaseShotting>& d) {
    d.extends<WingmanDrone>();
    SETTINGS(d, player, beAttack);
}

void ComPanionPlaneBaseShotting::StartFire() {
    WingmanDrone::StartFire();
    isFire = true;
}

void ComPanionPlaneBaseShotting::onFirstRun() {
    setUp(*player);
    object().get<Body>().gravity = false;
    EndFire();
}

void ComPanionPlaneBaseShotting::onFrame() {
    // Only a shot resets the timer, so once it has run out the search repeats every frame until a
    // target is found.
    if (fireTime > 0) {
        fireTime -= frameTime();
    } else if (targetGameObject) {
        attack();
    } else {
        lookForTarget();
    }
}

void ComPanionPlaneBaseShotting::attack() {
    shootAt(targetGameObject->position() + kUp);
    // Checked after a shot, so a fleeing target gets one more. Giving up at 20 and not at the
    // alarm distance of 15 keeps a target near the edge from being dropped and found again in
    // turn.
    if (object().distanceTo(*targetGameObject) > kGiveUpDistance) targetGameObject = nullptr;
}

void ComPanionPlaneBaseShotting::lookForTarget() {
    const List<Ref<SceneObject>> candidates = quarry::droneCandidates();
    if (candidates.empty()) return object().face(idleAimPoint());

    // One unit raises the alarm; the target is drawn anew, so that the wing spreads out.
    if (object().distanceTo(*randomEntry(candidates)) < kAlertDistance) targetGameObject = randomEntry(candidates);
}

void ComPanionPlaneBaseShotting::onLateFrame() {
    if (!targetGameObject) {
        driftToSlot();
    } else if (object().distanceTo(*targetGameObject) > kAttackDistance) {
        approach(targetGameObject->position(), kApproachPerFrame);
    } else {
        // Returning here keeps the `EndFire` below from undoing the start. Shots do not wait for
        // this state: `attack` also fires during the approach.
        return StartFire();
    }
    EndFire();
}

}  // namespace Modularity
