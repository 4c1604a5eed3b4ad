#pragma once

#include "game/combat/skills/skill_kit.h"

namespace BaseMonoManager {

/// A hero's weapons: automatic fire at the locked target, rockets or wingman drones, and the eight gift skills.
/// Every skill returns at once and runs by itself; one without an entry in `giftSkillInfo` does nothing.
class PlayerSkillCtrlBase : public SkillKit {
public:
    bool isFiring = false;    ///< The hero wants to fire, and says so every frame.
    Ref<SceneObject> target;  ///< What the current burst was aimed at.

    Ref<SceneObject> feidan;  ///< The rocket of the arena salvos ...
    int ROCKETCount = 0;      ///< ... and how many of them make one.
    Ref<SceneObject> expore;  ///< The explosion that ends the arena's black hole.

    // Never read in play.
    bool isJiateLinFit = false;
    GiftSkillInfo superPowerSkillInfo;
    GiftSkillInfo nengliangdanSkillInfo;
    GiftSkillInfo recoverSkillInfo;
    GiftSkillInfo blackHoleSkillInfo;
    GiftSkillInfo sperLayzerSkillInfo;

    /// Starts the automatic fire and the rocket loop, unless they are running.
    void OnPutingFireOn();
    /// The footstep of the walk clips.
    void MoveAudio();

    /// These two start the city's rocket loop, unless it is running.
    void RocketStart();
    void OnFeiDanSkill() { RocketStart(); }
    void RocketStart2();  ///< A salvo at the survival arena's oldest zombie.
    void RocketStart3();  ///< The same in the Ziroru Virud arena.

    void OnGiftSuperPower();      ///< Stronger fire for a while.
    void OnGiftAirburstBomb();    ///< The energy ball.
    void InitSuperLayzerSkill();  ///< The super laser; refused while `lockFit` is set.
    void OnGiftRecower();         ///< The heal.
    void InitDarkHole();          ///< The city's black hole.
    void InitDarkHole2();         ///< The Ziroru Virud arena's.
    void OnWuDiBtnClick();        ///< The dash.
    void OnLayZerClick();         ///< The overhead laser.
    void OnFitGroundClick();      ///< The ground pound.
    /// The shock of a hard landing. Returns its effect.
    Ref<SceneObject> FallDown();

    static void describe(Description<PlayerSkillCtrlBase>& d);

private:
    void onFirstRun() override;
    void onDisable() override;
    WingmanDrone& makeDrone(const SceneObject& model, SceneObject& slot) override;

    // Fire and rockets: hero_skills.cpp
    Routine automaticFire();
    Routine fireBurst();
    Routine rocketLoop();
    void fireCitySalvo();
    Routine arenaSalvo(Ref<SceneObject> enemy);

    // Gift skills: hero_skills_gifts.cpp
    void aimBall();
    Routine ThrowYuanQiDanT(float t);
    Routine ExcitLayzer();
    Routine dash();
    void endDash();
    Routine LayerZerFit(Ref<SceneObject> laser);
    Routine poundGround(Ref<SceneObject> shock);
    SceneObject& wear(const GiftSkillInfo& skill, float seconds);
    SceneObject& leaveShock(const SceneObject& shock, const Vec3& position);

    Task fireCo_;
    Task rocketCo;
    bool isDashing_ = false;
};

}  // namespace BaseMonoManager

using BaseMonoManager::PlayerSkillCtrlBase;
