/*
 * Settles what happens when a missile touches something. Both callbacks ask burstOn() first, which
 * decides whether the touch counts, charges the player for a hostile missile, bursts and removes
 * the missile. Only after a true answer do they deal damage to the struck object, each in its own
 * way for an NPC. A missile that meets nothing is removed by a timer after five seconds.
 */
#include "game/combat/shots/mech_missile.h"

#include "engine/physics/contact.h"
#include "game/combat/damage.h"
#include "game/core/game_manager.h"

namespace {

constexpr float kLifetime = 5;
constexpr int kHostileDamage = 50;
constexpr int kWithExplosion = 2;
constexpr float kExplosionTime = 2;

/// The player, its shots and its mech.
bool isOnPlayersSide(const SceneObject& struck) {
    return struck.hasTag("Player") || struck.hasTag("Bullects") || struck.hasTag("IS");
}

}  // namespace

void ISBullect::describe(Description<ISBullect>& d) {
    d.extends<HomingFlight>();
    SETTINGS(d, dimage, bulletIndex);
}

void ISBullect::onFirstRun() {
    callLater(kLifetime, [this] { RemoveThis(); });
}

void ISBullect::RemoveThis() {
    object().remove();
}

bool ISBullect::burstOn(const SceneObject& struck) {
    const bool playersSide = isOnPlayersSide(struck);
    // The player's own missile flies on through the player's side without being used up, since
    // hasStruck_ is still unset here.
    if (hasStruck_ || (isPlayer && playersSide)) return false;
    hasStruck_ = true;
    // A hostile one hurts the player whatever it strikes, and bursts only on what is not on the player's side.
    if (!isPlayer) GameManager::Instance().HPChange(kHostileDamage);
    // Must come before RemoveThis(): burst() detaches the explosion, which would otherwise go with
    // the missile.
    if (!playersSide) burst(struck);
    RemoveThis();
    return true;
}

void ISBullect::burst(const SceneObject& struck) {
    logDebug("Player{}", struck.name());
    if (bulletIndex != kWithExplosion) return;
    SceneObject& explosion = object().child("Fx_怪死亡爆炸");
    explosion.setParent(nullptr);
    explosion.show();
    explosion.removeAfter(kExplosionTime);
}

void ISBullect::onContactBegin(const Contact& contact) {
    SceneObject& struck = contact.object;
    if (!burstOn(struck)) return;
    if (isEnemyOrCar(struck) || struck.hasTag("NPC")) hurt(struck, dimage);
    if (struck.hasTag("BuildingCanDestory")) struck.send("BeAttack");
}

void ISBullect::onTriggerEnter(Collider& other) {
    SceneObject& struck = other.object();
    if (!burstOn(struck)) return;
    if (isEnemyOrCar(struck)) hurt(struck, dimage);
    // Unlike the solid contact, a trigger touch leaves the NPC to handle the damage itself, by
    // message.
    if (struck.hasTag("NPC")) struck.send("BeBullectAttack", dimage);
}
