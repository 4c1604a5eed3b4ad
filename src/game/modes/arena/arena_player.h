#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
class Character;
class Joystick;
}  // namespace engine

/// The base of an arena's player: the stick moves it, it fires by itself at the nearest zombie, and it gets up again
/// after each death. Its child "Player_2017" is the model and the muzzle, which stands at "PosLeft" or "PosRight".
class ArenaPlayer : public Component {
public:
    static constexpr int kLives = 3;  ///< Only for show: the game goes on when they are used up.

    Ref<Joystick> joystick;
    Ref<Animator> anim;
    Ref<SceneObject> fire;  ///< The flame thrower's jet.
    float speedMove = 5;    ///< Units per second at full deflection.
    int defcultHP = 0;      ///< Full health.
    int hp = 0;

    float speedDefcult = 1;     ///< A pickup's factor on the speed.
    float speedLv = 1;          ///< The factor of `PrepareMove`.
    int dieNumbs = 0;           ///< Lives lost.
    bool isFire2 = false;       ///< The flame thrower is on.
    bool fireCtrlAnim = false;  ///< Its switch decides the aiming pose, instead of the targeting.
    Ref<SceneObject> enemy;     ///< The target.
    bool lockLook = false;      ///< It faces the target, so moving does not turn it.
    float attackTime = 3;       ///< Counts the cycles without a target.

    // Never read in play.
    bool isFire = false;

    /// The one that GameManager knows as its player.
    static ArenaPlayer& current();

    /// One frame's step, for the stick's value in x and y.
    virtual void Move(Vec3 v);
    /// Switches the double speed of a break, and its flying pose.
    void PrepareMove(bool isStart);
    /// Takes that much damage.
    void BeAttack(int beattack);
    void RecoverHP() { hp = defcultHP; }
    /// Gives back, a point at a time, the health that is missing now.
    Routine RecoverPlayerHP();
    void Restart();
    /// The oldest of those that are equally near, or nothing.
    Ref<SceneObject> nearestZombie() const;

    static void describe(Description<ArenaPlayer>& d);

protected:
    // What the arenas do differently.

    /// With the stick's y below this, it shows as walking backward.
    virtual float backwardBelow() const = 0;
    virtual float attackRange() const = 0;
    /// Seconds between two cycles of the automatic fire.
    virtual float firePause() const = 0;
    /// What the model turns to.
    virtual Vec3 aimPoint(const SceneObject& target) const;
    virtual void shoot(const SceneObject& target) = 0;
    virtual void countDeath() = 0;

    SceneObject& model() const;

private:
    void onCreate() override;
    void onFirstRun() override;
    void walk(Vec3 v);
    void showStride(Vec3 v);
    void placeModelAt(std::string_view marker);

    Routine FitEnemy();
    /// Says whether the target was in range.
    bool engageTarget();
    void standDown();
    void releaseTarget();
    void setAiming(bool aiming);

    Ref<Character> controller;
    Ref<SceneObject> m_Camera;
    Vec3 m_CamForward{0};  ///< The view's direction along the ground.
    Vec3 m_Move{0};        ///< The last step's direction, as long as the stick's deflection.
};
