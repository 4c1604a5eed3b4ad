/*
 * Checks a short stretch ahead of a bullet on each physics step and deals with what it touches,
 * for the player's shots and the zombies' alike. The bullet's owner decides which layers it meets
 * and whom it hurts. A plain bullet ends at its first hit, a penetrating one strikes all that it
 * meets, and an area bullet also explodes.
 */
#include "game/modes/arena/virud/bullet.h"

#include "engine/physics/casts.h"
#include "game/combat/damage.h"
#include "game/modes/arena/arena_zombie.h"
#include "game/modes/arena/layers.h"
#include "game/modes/arena/virud/level_controller.h"

namespace {

constexpr float kCastLength = 0.2f;
constexpr float kAreaBulletRadius = 1;
constexpr float kAreaReach = 3 * kAreaBulletRadius;
constexpr int kNeverHit = layerBit(kFenceLayer) | layerBit(kArenaBulletLayer);

}  // namespace

int playerShotLayers() {
    return ~(kNeverHit | layerBit(kArenaPlayerLayer));
}

// The reach itself is excluded, and so are entries whose object is gone.
void shootZombiesWithin(Vec3 center, float reach, int damage, Ref<SceneObject> spared) {
    for (const Ref<SceneObject> zombie : ZiroruVirudLvCtrl::Instance()._enemyList) {
        if (zombie && zombie != spared && distance(zombie->position(), center) < reach) shootZombie(*zombie, damage);
    }
}

void MorvixProjectileScript::describe(Description<MorvixProjectileScript>& d) {
    d.extends<ArenaBullet>();
    SETTINGS(d, isPlayerBullect, isPenetrates, isAoe, flyTime);
}

void MorvixProjectileScript::InitBullect(float bulletScale, float impactScale, float flashScale, int damage,
                                         bool penetrates, float seconds, bool hitsArea) {
    ArenaBullet::InitBullect(bulletScale, impactScale, flashScale, damage);
    isPenetrates = penetrates;
    flyTime = seconds;
    isAoe = hitsArea;
}

void MorvixProjectileScript::onFirstRun() {
    ArenaBullet::onFirstRun();
    // The delay is read here, so `InitBullect` must have set `flyTime` before the first run.
    callLater(flyTime, [this] { DamagePlay(); });
}

void MorvixProjectileScript::onPhysicsStep() {
    const Vec3 heading = steer();
    const float radius = isAoe ? kAreaBulletRadius : castRadius();
    const List<Hit> hits = castSphereThrough(object().position(), radius, heading, kCastLength, layersHit());
    if (hits.empty()) return;

    // These kinds skip `stopAt` and strike everything in the stretch, not just the nearest.
    if (isPenetrates || isAoe) {
        for (const Hit& hit : hits) strike(*hit.object);
        if (isAoe) explodeAround(*hits.back().object);
        return;
    }
    const Quat impactRotation = stopAt(hits.front());
    // Comes after `stopAt`, whose rotation the impact effect needs below.
    strike(*hits.front().object);
    burst(impactRotation);
}

int MorvixProjectileScript::layersHit() const {
    if (isPlayerBullect) return playerShotLayers();
    // A zombie's plain shot passes through this layer, while a penetrating or area one meets it.
    const int cover = isPenetrates || isAoe ? 0 : layerBit(kEnemyShotsPassLayer);
    return ~(kNeverHit | layerBit(kZombieLayer) | cover);
}

// The tag decides about damage, so a bullet can end at a wall without hurting anything.
void MorvixProjectileScript::strike(SceneObject& struck) const {
    if (isPlayerBullect && struck.hasTag("Enemy")) shootZombie(struck, atk);
    if (!isPlayerBullect && struck.hasTag("Player")) hurt(struck, atk);
}

void MorvixProjectileScript::explodeAround(SceneObject& struck) {
    burst();
    // The object at the centre was already struck directly, so the blast spares it.
    shootZombiesWithin(struck.position(), kAreaReach, atk, struck);
}
