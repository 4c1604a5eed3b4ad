#pragma once

#include "game/core/manager_vars.h"
#include "game/modes/arena/arena_player.h"
#include "game/modes/arena/virud/weapon.h"

namespace ZiroruVirudSpace {

/// The arena's player, who fires one weapon of a table and can be given a shield, double speed and a sentry gun.
/// Its hidden children are the shield "ShieldBlue" and the barrages "Skill_DanMu_01" and "Skill_DanMu_02".
class ZiroruVirudPlayerCtrl : public ArenaPlayer {
public:
    List<AtkBullectCtrl> atkCtrl;      ///< The weapons.
    int atkIndex = 0;                  ///< The one in use.
    List<AtkSkillCtrl> atkSkillCtrls;  ///< The first is the effect of healing.
    Ref<SceneObject> tower;            ///< The sentry gun's template.
    Ref<SceneObject> heldWeapons;      ///< Its children, if it is set, are the weapons' looks, row by row.
    float BeBumpMoveTime = 0;          ///< Seconds that a knock-back takes.
    float BeBumpStreght = 0;           ///< How far it throws, in distances from the boss.
    float shelderS_Time = 0;           ///< Seconds that a shield lasts ...
    float _shelderS_Time = 0;          ///< ... and that are left of it.
    bool isShelder = false;
    int timeSpeed = 0;  ///< Seconds of double speed left.

    static ZiroruVirudPlayerCtrl& current();

    /// Takes up that weapon, locked or not, and returns its package. Without a package it does nothing.
    ManagerVars::WeaponsPackage* equip(WeaponsType kind);
    /// The shield only keeps zombies at a distance: a hit that lands still hurts.
    void StartShelder();
    void SpeedUp();
    /// Raises a sentry gun in front of it.
    void TowerHelp();
    /// A knock-back along the vector from the boss to the player.
    void BeBump(Vec3 away);

    static void describe(Description<ZiroruVirudPlayerCtrl>& d);

private:
    const AtkBullectCtrl& weapon() const { return atkCtrl[atkIndex]; }
    float backwardBelow() const override { return -0.5f; }
    float attackRange() const override { return static_cast<float>(weapon().atkDis); }
    float firePause() const override { return 3.001f - weapon().atkFrequency; }
    Vec3 aimPoint(const SceneObject& target) const override;
    void shoot(const SceneObject& target) override;
    void countDeath() override;

    void showHeldWeapon() const;
    void fireBullet(const SceneObject& target);
    void fireVolley();
    Routine holdShield(Ref<SceneObject> shield);
    Routine holdSpeed();
};

}  // namespace ZiroruVirudSpace

using ZiroruVirudSpace::ZiroruVirudPlayerCtrl;
