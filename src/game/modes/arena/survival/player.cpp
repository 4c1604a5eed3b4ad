/*
 * Adds the survivor's fixed height, gun and death count to ArenaPlayer, and moves the bullets. A
 * shot is a clone of a template, turned to its target and launched. From then on the bullet looks
 * for a hit along each physics step until something stops it or its time runs out.
 */
#include "game/modes/arena/survival/player.h"

#include "engine/physics/casts.h"
#include "game/modes/arena/arena_zombie.h"
#include "game/modes/arena/layers.h"
#include "game/modes/arena/survival/wave_controller.h"

namespace SurvivalSpace {

namespace {

constexpr float kPlayerHeight = 1.15f;
constexpr float kBulletSeconds = 5;

}  // namespace

void SiegePlayerMove::describe(Description<SiegePlayerMove>& d) {
    d.extends<ArenaPlayer>();
    SETTINGS(d, bullectAtk, disAttack, attacktimer, bullectSpeed);
}

void SiegePlayerMove::Move(Vec3 v) {
    ArenaPlayer::Move(v);
    // Set after the base move, so that it overrides whatever height that move left.
    object().setPosition(withHeight(object().position(), kPlayerHeight));
}

void SiegePlayerMove::shoot(const SceneObject& target) {
    SceneObject& bullet = clone(*bullectAtk, model().position());
    bullet.face(target.position());
    launchShot(bullet, bullectSpeed);
}

void SiegePlayerMove::countDeath() {
    // `life` goes up here, so it counts deaths rather than lives left.
    ++SurLvCtrl::Instance().life;
}

void MorvixProjectileScript::describe(Description<MorvixProjectileScript>& d) {
    d.extends<ArenaBullet>();
}

void MorvixProjectileScript::onFirstRun() {
    ArenaBullet::onFirstRun();
    object().removeAfter(kBulletSeconds);
}

void MorvixProjectileScript::onPhysicsStep() {
    const Vec3 step = steer();
    // The sphere sweeps the whole step, so a fast bullet still meets something thin that lies
    // between two positions.
    const auto hit = castSphere(object().position(), castRadius(), step, length(step));
    if (!hit || hit->object->layer() == kFenceLayer || hit->object->layer() == kArenaPlayerLayer) return;
    const Quat impactRotation = stopAt(*hit);
    // Whatever else it meets ends the bullet too, but only an object tagged "Enemy" is damaged.
    if (hit->object->hasTag("Enemy")) shootZombie(*hit->object, atk);
    burst(impactRotation);
}

}  // namespace SurvivalSpace
