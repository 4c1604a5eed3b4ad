/*
 * Handles the collisions of a thrown ball. Touching a building turns its collider into a trigger,
 * so that it passes through, and the end of the contact makes it solid again. The first contact
 * with anything else leaves the storm and the hit effect, frees the detached parts and removes the
 * ball.
 */
#include "game/combat/shots/energy_ball.h"

#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/scene/scene.h"
#include "game/combat/damage.h"

namespace {

constexpr float kStormTime = 10;

void removeWhenPlayed(SceneObject& effect) {
    // The duration comes from the effect's own particles or else from its first child's, so one of
    // the two must have them.
    const Ref<Particles> own = effect.find<Particles>();
    effect.removeAfter((own ? *own : effect.child(0).get<Particles>()).duration);
}

}  // namespace

void ProjectileMoverPlayer::describe(Description<ProjectileMoverPlayer>& d) {
    SETTINGS(d, flash, hit, hitOffset, UseFirePointRotation, rotationOffset, leightStorm, isLisght, Detached);
    OPERATIONS(d, ColisClose);
}

void ProjectileMoverPlayer::onFirstRun() {
    rb = object().find<Body>();
    if (flash) removeWhenPlayed(clone(*flash, object().position(), lookAlong(object().forward())));
}

void ProjectileMoverPlayer::onContactBegin(const Contact& contact) {
    if (contact.object.layer() == kBuildingLayer) return object().get<SphereCollider>().setTrigger(true);
    // Several contacts can arrive before the removal takes effect, and just the first may burst.
    if (std::exchange(hasBurst_, true)) return;

    if (contact.object.hasTag("Enemy")) logDebug("Attack");
    if (std::exchange(isLisght, false)) clone(*leightStorm, object().position()).removeAfter(kStormTime);
    if (hit) showHit(contact);
    // Must precede the removal, which would take attached children along.
    for (const Ref<SceneObject>& part : Detached) {
        if (part) part->setParent(nullptr);
    }
    object().remove();
}

void ProjectileMoverPlayer::showHit(const Contact& contact) {
    SceneObject& effect = clone(*hit, contact.point + contact.normal * hitOffset, turnBetween(kUp, contact.normal));
    if (UseFirePointRotation) {
        effect.setRotation(object().rotation() * fromYaw(180));
    } else if (rotationOffset != Vec3(0)) {
        effect.setAngles(rotationOffset);
    } else {
        // Looks at a point one normal away from the surface, which turns the effect outward.
        effect.face(contact.point + contact.normal);
    }
    removeWhenPlayed(effect);
}

void ProjectileMoverPlayer::onContactEnd(const Contact& contact) {
    if (contact.object.layer() == kBuildingLayer) CloseCole();
}

void ProjectileMoverPlayer::ColisClose() {
    callLater(0.2f, [this] { CloseCole(); });
}

void ProjectileMoverPlayer::CloseCole() {
    object().get<SphereCollider>().setTrigger(false);
}
