#pragma once

#include "game/modes/arena/arena_bullet.h"

/// The bullet of the Ziroru Virud arena. It ends at its first hit, or bursts there and hurts the zombies round it, or
/// flies through everything. Its cast is short, so a fast one needs a wide radius if it is not to skip a zombie.
class MorvixProjectileScript : public ArenaBullet {
public:
    bool isPlayerBullect = true;  ///< It hurts zombies; otherwise it hurts the player.
    bool isPenetrates = false;    ///< It hurts what it passes, in every step in which it touches it.
    bool isAoe = false;
    float flyTime = 5;  ///< Seconds until it ends by itself.

    void InitBullect(float bulletScale, float impactScale, float flashScale, int damage, bool penetrates, float seconds,
                     bool hitsArea);

    static void describe(Description<MorvixProjectileScript>& d);

private:
    void onFirstRun() override;
    void onPhysicsStep() override;
    int particlesThatStay() const override { return 1; }

    int layersHit() const;
    void strike(SceneObject& struck) const;
    void explodeAround(SceneObject& struck);
    void DamagePlay() { burst(); }
};

/// Hurts and staggers the arena's zombies that are nearer to `center` than `reach`.
void shootZombiesWithin(Vec3 center, float reach, int damage, Ref<SceneObject> spared = {});

/// What the player's bullets and missiles can hit: all but fences, the player and other bullets.
int playerShotLayers();
