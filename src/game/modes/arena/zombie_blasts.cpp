/*
 * Deals the blast damage of elites and bombers. An elite's blast hurts the player near it, while a
 * bomber's hurts listed zombies near the player and leaves the player unharmed.
 */
#include "game/modes/arena/zombie_blasts.h"

#include "game/combat/damage.h"
#include "game/core/game_manager.h"

namespace {

constexpr float kEliteBlastReach = 4;
constexpr int kEliteBlastDamage = 2;
constexpr float kExplosionReach = 30;  ///< From the player, wherever the explosion is.
constexpr int kExplosionDamage = 100;
constexpr float kExplosionSeconds = 2;

}  // namespace

bool hurtPlayerWithin(const SceneObject& source, float reach, int damage) {
    SceneObject& player = *GameManager::Instance().player;
    // The limit itself is out of reach: with a reach of 4, a player at exactly 4 is not hurt.
    if (source.distanceTo(player) >= reach) return false;
    hurt(player, damage);
    return true;
}

void blastPlayerNear(const SceneObject& elite) {
    hurtPlayerWithin(elite, kEliteBlastReach, kEliteBlastDamage);
}

void DieBoom::describe(Description<DieBoom>& d) {
    OPERATIONS(d, Expore, CloseEffect, MoveAudio);
}

SceneObject& DieBoom::effect() const {
    return object().parent()->child("SmallExplosionFire");
}

void DieBoom::Expore() {
    effect().show();
    const GameManager& game = GameManager::Instance();
    for (const Ref<SceneObject> zombie : game.enemyList) {
        // Empty entries in the list are skipped. A zombie 29 from the player is hit even if it is
        // 50 from the explosion.
        if (zombie && zombie->distanceTo(*game.player) < kExplosionReach) hurt(*zombie, kExplosionDamage);
    }
    callLater(kExplosionSeconds, [this] { CloseEffect(); });
}

void DieBoom::CloseEffect() {
    effect().hide();
}
