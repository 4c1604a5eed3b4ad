/*
 * Works out the angles at which an object would face its target and applies the part that is
 * wanted. The immediate forms set the rotation directly, while the gradual turns about the
 * vertical axis go through a tween. The tracking form of RotationYAt also keeps its tween in the
 * shared TrackingTurns, so that each new turn can stop the one before it.
 */
#include "game/util/facing.h"

#include <map>

#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace Tools::PosSwich {

namespace {

constexpr float kTrackingSeconds = 2;

/// The tracking turn that each object is making, by its serial.
struct TrackingTurns {
    std::map<std::uint64_t, Tween> twDit;

    void replace(const SceneObject& object, const Tween& tw) {
        // Stores the new turn and stops the old one in one step, so that two turns never pull at
        // the same object.
        std::exchange(twDit[object.serial()], tw).stop();
        // Finished turns are dropped for all objects, or the map would keep an entry for each one
        // that ever tracked.
        std::erase_if(twDit, [](const auto& entry) { return !entry.second.running(); });
    }
};

Tween turnToYaw(Ref<SceneObject> object, float yaw, float seconds) {
    // Pitch and roll head for 0, so the object ends upright.
    return tween::turn(object, {0, yaw, 0}, seconds).ease(Ease::Linear);
}

}  // namespace

void RotationAt(Ref<SceneObject> trans, Ref<SceneObject> targetPos) {
    RotationAt(trans, targetPos->position());
}

void RotationAt(Ref<SceneObject> trans, const Vec3& targetPos) {
    trans->setRotation(fromYaw(trans->anglesFacing(targetPos).y));
}

void RotationAt(Ref<SceneObject> trans, Ref<SceneObject> targetPos, float time) {
    // This turn is not entered in TrackingTurns.
    turnToYaw(trans, trans->anglesFacing(targetPos->position()).y, time);
}

void RotationYAt(Ref<SceneObject> trans, Ref<SceneObject> targetPos) {
    RotationAt(trans, targetPos);
}

float RotationYAt(Ref<SceneObject> trans, Ref<SceneObject> targetPos, float /*time*/, Tween& tw) {
    const float yaw = trans->angles().y;
    const float goal = trans->anglesFacing(targetPos->position()).y;
    // Stands the object upright at its present heading, so the tween that follows has only the
    // heading to change.
    trans->setRotation(fromYaw(yaw));
    tw = turnToYaw(trans, goal, kTrackingSeconds);
    service<TrackingTurns>().replace(*trans, tw);
    // Both headings were read before the turn began, so this is the gap still to be closed.
    return std::abs(yaw - goal);
}

void RotationXAt(Ref<SceneObject> trans, Ref<SceneObject> targetPos) {
    const Vec3 before = trans->angles();
    // Yaw and roll are put back as they were.
    trans->setAngles({trans->anglesFacing(targetPos->position()).x, before.y, before.z});
}

void RotationXAt(Ref<SceneObject> trans, Ref<SceneObject> targetPos, float /*time*/) {
    trans->face(targetPos->position());
}

void RotationZAt(Ref<SceneObject> trans, Ref<SceneObject> targetPos, float /*time*/) {
    // Heading and pitch become 0, whatever they were before.
    trans->setAngles({0, 0, trans->anglesFacing(targetPos->position()).z});
}

}  // namespace Tools::PosSwich
