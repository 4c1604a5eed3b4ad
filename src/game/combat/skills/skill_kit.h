#pragma once

#include "engine/tween/handle.h"
#include "game/combat/drones/drone.h"
#include "game/combat/skills/skill_kinds.h"

namespace engine {
class Animator;
}

class projectileActor;

/// What both generations of the hero's skill component have in common: the settings, the wingman loop, and the steps
/// from which each builds its fire, its salvos and its gift skills.
class SkillKit : public Component {
public:
    struct RocketClass {
        List<Ref<SceneObject>> rocketMovePosList;  ///< Launch points. A rocket rises to one from below its parent.
        Ref<SceneObject> rocket;
        float rocktFireTime = 1;  ///< Seconds between salvos.
        static void describe(Description<RocketClass>& d);
    };

    struct RebortClass {
        using LiaoJiTrans = DroneSlot;

        List<Ref<SceneObject>> rebort;    ///< Drone templates.
        List<Ref<SceneObject>> fireList;  ///< Their shots' templates.
        List<LiaoJiTrans> liaoJiTrans;
        Ref<SceneObject> rebortBornGroup;  ///< Where new drones are made.
        // Never read in play.
        List<Ref<SceneObject>> rebortMovePosList;
        List<Ref<SceneObject>> liaoJi;
        List<Ref<SceneObject>> rebortList;
        Ref<SceneObject> planeCtrl;
        static void describe(Description<RebortClass>& d);
    };

    struct GiftSkillInfo {
        GiftSkillType skillType = GiftSkillType::超级强化;
        Ref<SceneObject> skillObject;     ///< A template; for the super power and the super laser, a part of the hero.
        Ref<SceneObject> skillInitTrans;  ///< Where it appears.
        // Never read in play.
        std::string giftSkillName;
        static void describe(Description<GiftSkillInfo>& d);
    };

    Ref<::projectileActor> projectileActor;
    NormalSkillType normalSkillType = NormalSkillType::加特林;
    SpecialSkillType specialSkillType = SpecialSkillType::火箭弹;
    int fitDefault = 0;    ///< The gun's power.
    int fitLV = 0;         ///< The ammunition's level.
    bool lockFit = false;  ///< A skill or a hard landing holds the fire.
    RocketClass rocletInfo;
    RebortClass rebortClass;
    List<GiftSkillInfo> giftSkillInfo;

    float onGiftSuperPower = 10;      ///< Seconds that the super power lasts ...
    float onGiftSuperPowerWait = 10;  ///< ... and that are left of it.
    int fitPower = 10;                ///< What it adds to the gun's power.

    float nengliangdanIscale = 1;  ///< The energy ball's size in the hand, and the seconds that it takes to grow.
    float nengliangdanIscaleTime = 0.5f;
    float nengliangdanIIscale = 3;  ///< The same in flight.
    float nengliangdanIIscaleTime = 0.5f;
    Ref<SceneObject> yuanQidan;  ///< The current ball.

    float layzerTime = 10;  ///< Seconds left of the super laser. Set it to 0 to cut the laser short.

    // Never read in play.
    int fitlayzerDefault = 20;

    void OnPutingFireOff();
    /// The index of that skill's first entry, or -1.
    int GetGiftSkill(GiftSkillType giftSkillType) const;
    Routine Delay(float delayTime, std::function<void()> callback);
    void OnBigSkill();
    /// Puts the object and everything below it on that layer.
    static void ChangeLayer(SceneObject& transform, int layer);
    /// Makes one drone from that entry of `rebort`, at most once a second.
    void InitPlane(int transPI) { start(InnitPlane(transPI)); }

    static void describe(Description<SkillKit>& d);

protected:
    void onFirstRun() override;
    /// Deactivation ends the skills' routines, so this puts back what they had changed.
    void onDisable() override;

    /// Null for a skill that this hero does not have.
    const GiftSkillInfo* gift(GiftSkillType type) const;
    Animator& animator() const;

    // Fire and rockets: skill_kit.cpp
    void fireGatling();
    Routine fireLaserTriple();
    static bool isArmoured(Ref<SceneObject> unit);
    /// `target` is asked when the rocket has risen to its launch point.
    void launchRocket(const SceneObject& model, const SceneObject& launchPoint, Ease rise,
                      std::function<Ref<SceneObject>()> target);

    // Gift skills: skill_kit_gifts.cpp
    void beginSuperPower(const GiftSkillInfo& skill);
    void holdBall(const GiftSkillInfo& skill);
    void throwBall();
    void ThrowYuanQiDan();
    void windUpLaser();
    void startBeam();
    /// Takes one step off `layzerTime`, and waits for the next.
    Routine laserStep();
    void endLaser();
    void heal(const GiftSkillInfo& skill, Ref<SceneObject> effectParent);
    void GiftSuperPowerExcit();

    bool isFit = false;     ///< A fire cycle is under way.
    bool isRocket = false;  ///< A salvo has been fired in this period.
    Vec3 yuanQiDanPos{0};   ///< Where the ball is thrown.
    Ref<SceneObject> laserSound_;

private:
    void onLateFrame() override;
    void shoot();

    Routine superPowerCountdown();
    void endSuperPower();
    Routine restoreHealth();
    void abandonSkills();

    // Wingmen: skill_kit_wingmen.cpp
    /// Makes a drone of this generation's kind.
    virtual WingmanDrone& makeDrone(const SceneObject& model, SceneObject& slot) = 0;
    /// What the drone group follows.
    virtual Vec3 droneGroupAnchor() const;
    Routine wingmanLoop();
    void ComPanionPlane() { InitPlane(0); }
    Routine InnitPlane(int transPI);
    void InitAllPlane();
    void fillSlot(DroneSlot& slot, int model);
    void InitCompanionPos();

    int fitPowerTotal = 0;   ///< The bonus to the gun's power.
    Vec3 posSetr{0};         ///< From the drone group to its anchor.
    bool initPlane = false;  ///< A drone was made less than a second ago.
    float waitTime = 0;      ///< Marks the kind of the wingman loop's last tick.
    bool hasSuperPower_ = false;
    bool isLasering_ = false;
};
