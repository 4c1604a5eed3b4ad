/*
 * Flies a bullet or homing missile and settles what it hits. Each physics step casts a line over
 * the stretch just flown and hands a hit to strike, which deals the damage and calls impact.
 * Physics contacts reach impact by their own way. The flag stopped_ ends both ways after the final
 * impact, and kLifetime removes whatever is left.
 */
#include "game/combat/shots/bullet.h"

#include "engine/physics/body.h"
#include "engine/physics/casts.h"
#include "engine/physics/contact.h"
#include "game/combat/damage.h"
#include "game/core/game_manager.h"

namespace SurvivalSpace {
namespace {

constexpr float kLifetime = 2;
constexpr float kTurnsFromAge = 0.05f;
constexpr int kPiercing = -1;
constexpr float kPointBlank = 0.01f;

}  // namespace

void ExplodingProjectile::describe(Description<ExplodingProjectile>& d) {
    SETTINGS(d, impactPrefab, ignorePrevRotation, LookRotation, isPlayer, fitPower, fitIndex, explodeOnTimer,
             explosionTimer, explosionPrefab, Missile, projectileSpeed, projectileSpeedMultiplier, particleKillGroup,
             thrust);
    STATE(d, missileTarget, timer, previousPosition);
    OPERATIONS(d, Explode);
}

void ExplodingProjectile::onFirstRun() {
    thisRigidbody = object().get<Body>();
    thisCollider = object().find<Collider>();
    if (Missile) missileTarget = findTagged("Target");
    previousPosition = object().position();
    object().removeAfter(kLifetime);
    if (isPlayer) strikePointBlank();
}

/// A muzzle may reach into its target, and a ray skips what it starts inside.
void ExplodingProjectile::strikePointBlank() {
    for (const Ref<Collider> collider : collidersWithin(object().position(), kPointBlank)) {
        // Only the first enemy or car found is struck. No surface is known here, so the normal is
        // taken as straight back along the flight.
        if (isEnemyOrCar(collider->object()))
            return strike(collider->object(), object().position(), -object().forward());
    }
}

void ExplodingProjectile::onFrame() {
    timer += frameTime();
    if (explodeOnTimer && timer >= explosionTimer) Explode();
}

void ExplodingProjectile::Explode() {
    clone(*explosionPrefab, object().position());
    object().remove();
}

void ExplodingProjectile::onPhysicsStep() {
    if (stopped_) return;
    if (Missile && missileTarget) home();
    if (LookRotation && timer >= kTurnsFromAge) object().faceAlong(thisRigidbody->velocity);
    // The cast needs the old position, so previousPosition may move on only afterwards; the
    // stretches then join without gaps.
    CheckCollision(previousPosition);
    previousPosition = object().position();
}

void ExplodingProjectile::home() {
    // Grows by compounding: a force of 100 with a multiplier of 0.1 becomes 110, then 121.
    projectileSpeed += projectileSpeed * projectileSpeedMultiplier;
    object().face(missileTarget->position());
    thisRigidbody->push(object().forward() * projectileSpeed);
}

void ExplodingProjectile::CheckCollision(Vec3 prevPos) {
    if (const auto hit = castLine(prevPos, object().position())) strike(*hit->object, hit->point, hit->normal);
}

void ExplodingProjectile::strike(SceneObject& struck, const Vec3& point, const Vec3& normal) {
    // Effects and the road neither take damage nor stop the bullet.
    if (struck.hasTag("FX") || struck.name() == "Road") return;

    if (isEnemyOrCar(struck)) hurt(struck, fitPower + 1);
    if (struck.hasTag("Player") && !isPlayer) GameManager::Instance().HPChange(1);
    // Comes after the damage, so a piercing bullet hurts what it passes and flies on without an
    // impact effect.
    if (fitIndex == kPiercing && !struck.hasTag("Ground")) return;

    object().setPosition(point);
    impact(point, lookAlong(normal));
}

void ExplodingProjectile::onContactBegin(const Contact& contact) {
    if (stopped_ || contact.object.hasTag("FX")) return;
    impact(contact.point, ignorePrevRotation ? kNoRotation : lookAlong(contact.normal));
    if (isEnemyOrCar(contact.object)) contact.object.send("BeAttack");
}

// There are three outcomes. A missile stops and stays, without its trail, until its removal; a
// plain bullet is removed at once; one with a timer flies on until Explode.
void ExplodingProjectile::impact(const Vec3& point, const Quat& rotation) {
    clone(*impactPrefab, point, rotation);
    if (Missile) {
        stopped_ = true;
        if (thisCollider) thisCollider->setEnabled(false);
        if (particleKillGroup) particleKillGroup->hide();
        thisRigidbody->velocity = Vec3(0);
    } else if (!explodeOnTimer) {
        stopped_ = true;
        object().remove();
    }
}

}  // namespace SurvivalSpace
