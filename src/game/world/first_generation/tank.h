#pragma once

#include "engine/tween/handle.h"
#include "game/world/first_generation/enemy.h"

namespace engine {
class Agent;
struct Hit;
}  // namespace engine

class PlayerEvent;

/// The first-generation tank: it holds its ground near the hero, follows when left behind, and shells whatever its
/// muzzle meets on the way to them. Its child "Expore" holds two stages of damage and then "Explo"; its turret has the
/// muzzle "PaoKou"; and the hero has the shell's impact, "PaoDanExpo".
class TankVehicle : public Enemy {
public:
    float moveDis = 30;                    ///< It holds its position while the hero is nearer than this.
    float attackRangMax = 10;              ///< Its firing range ...
    float attackAngle = 15;                ///< ... and the full width of its firing cone, in degrees.
    Ref<SceneObject> muzzleHorGameobject;  ///< The turret.
    Ref<SceneObject> bullect;              ///< The shell, shown during a shot at the hero.

    Ref<Agent> nav;
    int lostPlayerCount = 10;  ///< Frames since it last had the hero in its line of fire.

    // Never read in play.
    TankType tankType = TankType::美式坦克;
    float speed = 1;
    float attackRangMin = 1;
    float muzzleHorSpeed = 0.1f;
    float muzzleVerSpeed = 0.1f;
    Ref<SceneObject> muzzleVerGameobject;
    float shakeTime = 0.5f;
    Ref<::PlayerEvent> playerEvents;
    Ref<SceneObject> bullectTrans;
    bool isFindPlayer = false;
    bool isEffecTwoTime = false;

    void BeAttack(int damage);

    static void describe(Description<TankVehicle>& d);

private:
    void onFirstRun() override;
    void onFrame() override;
    void onContactBegin(const Contact& contact) override;
    void onContactStay(const Contact& contact) override;
    void onDestroy() override;

    void InitInvoke();
    void steer();
    bool heroInCone();

    Routine shoot();
    /// Returns whether the hero is in the line of fire behind it.
    bool shellBuilding(SceneObject& building, const SceneObject& muzzle);
    Routine shellHero();
    static void showImpact(const Hit& hit);

    void BeDestory();
    void Executions(int damage);
    /// Like a hit, but it shows no damage, and its explosion is cleared away.
    void wearDown(int damage);
    /// Removes the tank, and returns the explosion that it leaves behind.
    SceneObject& Boom();
    void showStage(int stage, bool shown) const;
    void DestoryThis();

    float _moveTime = 0;             ///< Seconds for which the hero has been beyond `moveDis`.
    Tween tw;                        ///< The turret's turn.
    bool isAttack = false;           ///< A shot is under way.
    bool Stop = false;               ///< It is stuck behind a vehicle.
    Ref<SceneObject> impactOnHero_;  ///< While this tank is showing it.
};

/// Pitches a gun barrel toward the hero.
class TankVer : public Component {
public:
    Vec2 rotateCircumscribes{0};  ///< The least and the greatest pitch, as degrees in [0, 360).

    // Never read in play.
    float rotateMin = 0;

    void RotateY(float);

    static void describe(Description<TankVer>& d);
};

/// The tank has no settings beyond its component's.
struct TankConfig {};
