#pragma once

#include "game/modes/arena/arena_zombie.h"

namespace ZiroruVirudSpace {

/// A zombie of the Ziroru Virud arena, from a walker to the final boss, which charges instead of striking. It dies in
/// one of its hidden children "BloodExplosion" and "BloodBoneExplosionHuge".
class EnemyCtrl : public ArenaZombie {
public:
    bool isFinallyBoos = false;
    bool isFarAtkEnemy = false;      ///< It spits, from a `forwardDis` that is set long.
    bool isEqument = false;          ///< It wears something, and so has a strike to show.
    List<Ref<SceneObject>> equment;  ///< Hidden pieces, of which one of the first two is shown.
    float farAtkTime = 0;            ///< Above 0, a spitter's strike does not show.

    // The final boss
    float nextAtkTime = 0;  ///< Seconds of rest before it plans a charge.
    Vec3 moveForward{0};    ///< Where the charge goes; zero without one.
    bool isSkill = false;   ///< It is charging, or resting after that.
    float bompMaxTime = 0;  ///< Seconds that this charge has taken.

    // Never read in play.
    int iBoos = 1;
    float bossSkillice = 3;

    /// It stops walking and striking for good, so that a black hole can carry it off.
    void giveUp();

    static void describe(Description<EnemyCtrl>& d);

private:
    void appear() override;
    void strike() override;
    void die() override;
    float staggerSpeed() const override { return 1.2f; }
    void onFrame() override;
    void onDestroy() override;

    void stainFloor() const;

    void stalk();
    void rest();
    void planCharge();
    void charge();
};

}  // namespace ZiroruVirudSpace
