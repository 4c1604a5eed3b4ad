/*
 * Dresses a bullet, steers it and ends it. InitBullect has to come before onFirstRun, which clones
 * the look and the flash at the scales set by then. The protected methods are the pieces of a
 * flight step: steer gives the next move, castRadius the width to test, and stopAt must precede
 * burst, because burst puts the impact where the object stands.
 */
#include "game/modes/arena/arena_bullet.h"

#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/casts.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace {

constexpr float kLaunchForce = 1000;
constexpr float kFlashSeconds = 1.5f;
constexpr float kImpactSeconds = 3.5f;
constexpr float kTrailSeconds = 2;

}  // namespace

void ArenaBullet::describe(Description<ArenaBullet>& d) {
    SETTINGS(d, damageFx, bullect, flame, colliderRadius, collideOffset, atkBullectscale, atkDamagescale, atkFlamescale,
             atk);
}

void ArenaBullet::InitBullect(float bulletScale, float impactScale, float flashScale, int damage) {
    atkBullectscale = bulletScale;
    atkDamagescale = impactScale;
    atkFlamescale = flashScale;
    atk = damage;
}

void ArenaBullet::onFirstRun() {
    bullect = clone(*bullect, object().position(), object().rotation(), object());
    bullect->setLocalScale(Vec3(atkBullectscale));
    if (!flame) return;
    // Unlike the look, the flash gets no parent, so it stays at the muzzle while the bullet flies
    // on.
    flame = clone(*flame, object().position(), object().rotation());
    flame->setLocalScale(Vec3(atkFlamescale));
    flame->removeAfter(kFlashSeconds);
}

Vec3 ArenaBullet::steer() {
    const Body& body = object().get<Body>();
    object().faceAlong(body.velocity);
    const Vec3 fall = body.gravity ? -kUp * kGravity * frameTime() : Vec3(0);
    // Gravity bends only the direction; the step's length comes from the current speed. At 10
    // units a second and a frame of 0.02 seconds it is 0.2 units.
    return normalized(body.velocity + fall) * length(body.velocity) * frameTime();
}

float ArenaBullet::castRadius() const {
    const Ref<SphereCollider> sphere = object().find<SphereCollider>();
    return sphere ? sphere->radius : colliderRadius;
}

Quat ArenaBullet::stopAt(const Hit& hit) {
    object().setPosition(hit.point + hit.normal * collideOffset);
    return turnBetween(kUp, hit.normal);
}

void ArenaBullet::burst(const Quat& rotation) {
    SceneObject& impact = clone(*damageFx, object().position(), rotation);
    impact.setLocalScale(Vec3(atkDamagescale));
    impact.removeAfter(kImpactSeconds);
    // The trails must be detached before the object is removed, or they would go with it.
    leaveTrails();
    object().remove();
}

void ArenaBullet::leaveTrails() {
    const List<Ref<Particles>> systems = object().findAllBelow<Particles>();
    for (int i = particlesThatStay(); i < systems.count(); ++i) {
        SceneObject& trail = systems[i]->object();
        if (trail.name().find("Trail") == std::string::npos) continue;
        trail.setParent({});
        trail.removeAfter(kTrailSeconds);
    }
}

void launchShot(SceneObject& shot, float speed) {
    shot.show();
    shot.get<Body>().push(shot.forward() * kLaunchForce * speed);
}
