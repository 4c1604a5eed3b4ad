#pragma once

#include "game/combat/skills/skill_kit.h"

/// A hero's weapons against the first-generation army. Nothing fires by itself: each press gives one cycle or one
/// salvo. A gift skill without an entry in `giftSkillInfo` does nothing.
class PlayerSkillCtrl : public SkillKit {
public:
    /// One fire cycle at the locked target and, with rockets chosen, one salvo. A gatling goes on to OnPutingFireOff.
    void OnPutingFireOn();
    /// One salvo, whichever special skill is chosen.
    void OnFeiDanSkill() { start(salvo()); }

    /// Holds the fire, until GiftSuperPowerExcit or another skill releases it.
    void OnGiftSuperPower();
    /// Throws the ball that is in the hand, and takes a new one.
    void OnGiftAirburstBomb();
    void InitSuperLayzerSkill();
    void OnGiftRecower();
    /// Needs the orbit camera.
    void InitDarkHole();

    static void describe(Description<PlayerSkillCtrl>& d);

private:
    WingmanDrone& makeDrone(const SceneObject& model, SceneObject& slot) override;
    Vec3 droneGroupAnchor() const override;

    Routine fireCycle();
    void aimGun() const;
    void FireCallBack() {}
    Routine salvo();
    void aimBall();
    Routine laser();
};
