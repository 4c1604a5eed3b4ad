#pragma once

#include "game/prelude.h"

class MissilePair;
class projectileActor;

/// The mech. Tagged "IS" it offers itself for boarding, and its rider fires its gun and its missiles. Under any other
/// tag it is hostile: it can be wrecked, and answers hits with an attack. Its child "Expore" holds two damage stages
/// and the wreck's effect.
class IsCtrl : public Component {
public:
    Ref<SceneObject> leftShootTrans;   ///< Its child 0 is the gun.
    Ref<SceneObject> leftFeiDanTrans;  ///< The missiles' launch points, whose children are the fan-out's waypoints.
    Ref<SceneObject> rightFeiDanTrans;
    List<Ref<SceneObject>> BullectData;  ///< Entry 1 is the missile's template.
    Ref<SceneObject> leftFootFx;         ///< Cloned in place at each footfall.
    Ref<SceneObject> rightFootFx;
    int defcultBlood = 1000;
    int HP = 1000;
    Ref<SceneObject> hpCube;  ///< The health bar; its child 0 is 100 wide when full.

    bool canFit = false;       ///< It has been hit, and keeps facing the player.
    bool isShootTrue = false;  ///< Its gun is in use.
    bool isShooting = false;   ///< A salvo is fanning out.

    // Never read in play.
    Ref<SceneObject> rightShootTrans;

    // The rider's weapons. They answer only on the mech in GameManager::IS.
    void ShootStart();
    void ShootEnd();
    void OnFeiDanBtnClick();

    void BeAttack(int damage);

    // Events of the walk clip.
    void OnMoveAudioEffect();
    void OnMoveEffect(int isLeft);  ///< Despite the name, 0 is the left foot.

    static void describe(Description<IsCtrl>& d);

private:
    void onFrame() override;
    void onDisable() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    /// Shows the board button to the hero on foot in its reach.
    void offer();
    bool isInReach() const;
    projectileActor& gun() const;
    void shoot();
    void putGunAway();
    MissilePair launchMissiles() const;
    Routine ShootStartP();
    Routine AShootStart();

    void BloodShow();
    void EffectBroken();
    float healthShare() const;
    void ShootPlayer();
    Routine ShootStartPP();

    Task burst_;
    bool heroWithin_ = false;  ///< The hero is inside its trigger, riding or not.
    bool ridden_ = false;
};
