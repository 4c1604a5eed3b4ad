#pragma once

#include "game/modes/arena/arena_zombie.h"

namespace SurvivalSpace {

/// The survival arena's zombie, which drops its hidden child "Coin" when it dies.
class EnemyCtrl : public ArenaZombie {
public:
    bool isFarAtkEnemy = false;  ///< Its strike is a shot, and only the shot hurts.

    static void describe(Description<EnemyCtrl>& d);

private:
    void appear() override;
    void arrive() override;
    void strike() override;
    bool strikeHurts() const override { return !isFarAtkEnemy; }
    void die() override;
    void onDestroy() override;
    float staggerSpeed() const override { return 0; }
};

}  // namespace SurvivalSpace
