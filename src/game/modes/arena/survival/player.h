#pragma once

#include "game/modes/arena/arena_bullet.h"
#include "game/modes/arena/arena_player.h"

namespace SurvivalSpace {

/// The survivor, who has one gun and stays at one height. Its hidden child "Coin" is what flies to a pay-in spot.
class SiegePlayerMove : public ArenaPlayer {
public:
    Ref<SceneObject> bullectAtk;  ///< The bullet's template.
    float disAttack = 5;          ///< The gun's range.
    float attacktimer = 0;        ///< Seconds between shots.
    float bullectSpeed = 1;       ///< See `launchShot`.

    void Move(Vec3 v) override;

    static void describe(Description<SiegePlayerMove>& d);

private:
    float backwardBelow() const override { return 0; }
    float attackRange() const override { return disAttack; }
    float firePause() const override { return attacktimer; }
    void shoot(const SceneObject& target) override;
    void countDeath() override;
};

/// The bullet of the survivor and of the towers. It passes fences and the player, and ends at anything else.
class MorvixProjectileScript : public ArenaBullet {
public:
    static void describe(Description<MorvixProjectileScript>& d);

private:
    void onFirstRun() override;
    void onPhysicsStep() override;
};

}  // namespace SurvivalSpace
