/*
 * Flies a missile frame by frame: it steers and moves until it has hit, and from the next frame on
 * it lingers until its removal. While `flytime` lasts it keeps the type and target it was given,
 * and after that it homes on the first zombie in the level controller's list. A touch hurts the
 * zombies around it at once, but the explosion is placed only when it starts to linger.
 */
#include "game/modes/arena/virud/guided_missile.h"

#include "engine/particles/particles.h"
#include "engine/physics/casts.h"
#include "engine/render/renderer.h"
#include "game/modes/arena/virud/bullet.h"
#include "game/modes/arena/virud/intercept.h"
#include "game/modes/arena/virud/level_controller.h"

namespace {

constexpr float kFuseRadius = 1;
constexpr float kFuseLength = 1;
constexpr float kBlastReach = 5;
constexpr int kBlastDamage = 100;

}  // namespace

void PlayerMissile::describe(Description<PlayerMissile>& d) {
    SETTINGS(d, missileType, target, flytime, lifeTime, velocity, alignSpeed, prefabExpore, DelayDespawn, despawnDelay,
             delayedParticles, layerMask, detonationDistance, RaycastAdvance, isZhunZongI);
    STATE(d, isHit, timer);
    OPERATIONS(d, OnSpawned, OnDespawned);
}

void PlayerMissile::onCreate() {
    meshRenderer = object().get<Renderer>();
    particles = object().findAllBelow<Particles>();
}

void PlayerMissile::OnSpawned() {
    timer = 0;
    isHit = isFXSpawned = false;
    targetLastPos = step = Vec3(0);
    meshRenderer->setEnabled(true);
}

void PlayerMissile::onFrame() {
    if (flytime > 0) {
        flytime -= frameTime();
    } else {
        // This runs again in each later frame, so the target follows whatever stands first in the
        // list. An empty list leaves the old target.
        pickTarget();
    }
    if (isHit) {
        linger();
    } else {
        steer();
        fly();
    }
    timer += frameTime();
}

void PlayerMissile::pickTarget() {
    const ObjectList& zombies = ZiroruVirudLvCtrl::Instance()._enemyList;
    if (!zombies.empty()) target = zombies[0];
    isZhunZongI = false;
    missileType = MissileType::Guided;
}

void PlayerMissile::steer() {
    if (!target || missileType == MissileType::Unguided) return;
    const Vec3 here = object().position();
    Vec3 aim = target->position();
    if (missileType == MissileType::Predictive) {
        // The exchange stores this frame's position for the next frame and hands back the last
        // one.
        const Vec3 moved = aim - std::exchange(targetLastPos, aim);
        // The check avoids a division by zero when no time has passed; the missile then aims at
        // the target itself.
        if (frameTime() > 0) aim = interceptPoint(here, velocity, aim, moved / frameTime());
    }
    // With an `alignSpeed` of 1 and a frame of 0.02 s this makes 2% of the turn that is left, so
    // the turning slows as it comes into line.
    object().setRotation(blend(object().rotation(), lookAlong(aim - here), frameTime() * alignSpeed));
}

void PlayerMissile::fly() {
    const Vec3 here = object().position();
    step = object().forward() * frameTime() * velocity;
    const List<Hit> contacts =
        castSphereThrough(here, kFuseRadius, object().forward(), kFuseLength, playerShotLayers());
    // Each contact sets off its own blast, so they add up: three contacts call for 100 damage
    // three times.
    for (int blast = 0; blast < contacts.count(); ++blast) {
        shootZombiesWithin(here, kBlastReach, kBlastDamage);
        OnHit();
    }
    if (timer >= lifeTime) {
        // Counts the explosion as placed, so that `linger` leaves it out.
        isFXSpawned = true;
        OnHit();
    }
    object().moveBy(step);
}

void PlayerMissile::OnHit() {
    meshRenderer->setEnabled(false);
    isHit = true;
    if (!DelayDespawn) return;
    // From here the timer measures the stay after the hit, which `linger` compares with
    // `despawnDelay`.
    timer = 0;
    Delay();
}

void PlayerMissile::Delay() {
    if (delayedParticles.empty()) return;
    for (const Ref<Particles>& system : particles) {
        system->stop(Particles::Reach::Alone);
        // The listed systems only stop, while the others also lose the particles they already
        // have.
        if (!delayedParticles.contains(system)) system->clear(Particles::Reach::Alone);
    }
}

void PlayerMissile::linger() {
    if (!std::exchange(isFXSpawned, true)) clone(*prefabExpore, object().position());
    if (!DelayDespawn || timer >= despawnDelay) OnMissileDestroy();
}

void PlayerMissile::OnMissileDestroy() {
    object().remove();
}
