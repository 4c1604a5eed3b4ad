#pragma once

#include "game/prelude.h"

namespace engine {
class Agent;
}

namespace Modularity {

class JiPuCarEnemyCtrl;
class SliodeEnemyCtrl;
class SoldierEnemyAnimCtrl;
class TankEnemyCtrl;
enum class EnemyStatusType;

/// How fast a unit moves, and when it goes after the hero.
class BaseMove : public Component {
public:
    float moveSpeed = 1;               ///< Units a second at a walk.
    float moveSpeedTurns = 1;          ///< Its factor: 0 standing, 1 walking, 2 running.
    Vec2 trackingDis{0};               ///< A chase heads for x short of the hero, and stands still within y.
    bool isActiveTracking = false;     ///< It chases a hero who comes near. On foot, only such a unit attacks.
    float activeTrackingStartDis = 0;  ///< How near that is.
    float activeTrackingDis = 0;       ///< A patrol gives up this far from its waypoint ...
    float activeTrackingDur = 0;       ///< ... and any unit after this many seconds.
    bool isBeattackTracking = false;   ///< It chases when it is hit.
    float hideDis = 50;                ///< It leaves the scene when the hero is farther than this.
    Ref<SceneObject> target;           ///< The hero.

    virtual void MoveDirAction() = 0;
    virtual void MovePlayer() = 0;
    virtual void StopMove() = 0;
    virtual void DestoryThis() = 0;

    static void describe(Description<BaseMove>& d);
};

/// The brain of a soldier, pedestrian, jeep or tank: five times a second it lets the unit attack, and sends it on
/// along its route or after the hero. Its spawner chooses which, within half a second of placing it.
class GroundPosMove : public BaseMove {
public:
    enum class EnemyType { HUMAN, JIPUCHE, TANK };

    EnemyType enemyType = EnemyType::HUMAN;
    bool isMovePlayer = false;      ///< A chaser, which needs no route and never gives up.
    Ref<SceneObject> moveDirGroup;  ///< A patrol's route: its children, of which it seeks the second first.
    bool isMoveOrder = false;       ///< It takes them in turn, not at random.
    float recoverSpeedTime = 3;     ///< Seconds that a run lasts.

    /// Makes it run, and chase if its settings allow.
    void BeAttack() { isBeAttack = _isBeAttack = true; }
    void StopMove() override;
    void DestoryThis() override;
    // The tick does all the steering.
    void MoveDirAction() override {}
    void MovePlayer() override {}

    void SetSoldierDefacult(Ref<SoldierEnemyAnimCtrl> animation, Ref<SliodeEnemyCtrl> soldier);
    void SetJiPuCarDefacult(Ref<JiPuCarEnemyCtrl> jeep) { jiPuCarEnemyCtrl = jeep; }
    void SetTankDefacult(Ref<TankEnemyCtrl> tank) { tankEnemyCtrl = tank; }
    void SetMoveDirGroup(Ref<SceneObject> route) { moveDirGroup = route; }

    static void describe(Description<GroundPosMove>& d);

private:
    void onEnable() override { start(run()); }
    void onFirstRun() override;
    void onDisable() override;

    Routine run();
    void Init();
    void tick();
    void letUnitAttack() const;
    void applySpeed();
    void chooseDestination();
    void chaseStep();
    void patrolStep();
    Routine SpeedRecoverDelay(float duration);
    void animate(EnemyStatusType status) const;
    const SceneObject& waypoint() const;

    Ref<Agent> _nav;
    Ref<SoldierEnemyAnimCtrl> soldierEnemyAnimCtrl;
    Ref<SliodeEnemyCtrl> sliodeEnemyCtrl;
    Ref<JiPuCarEnemyCtrl> jiPuCarEnemyCtrl;
    Ref<TankEnemyCtrl> tankEnemyCtrl;

    int _intNextMoveIndex = 0;         ///< The waypoint that it is walking to.
    bool isBeAttack = false;           ///< Hit since the last tick.
    bool _isBeAttack = false;          ///< Hit since it last gave up a chase.
    bool _isStartTracking = false;     ///< The hero has come near since it last gave up.
    bool isStartRecoverSpeed = false;  ///< A run is being timed.
    float chaseTime_ = 0;

    // Only for looking at a patrol: its distances to the hero and to its waypoint, and the chase time that it has left.
    float playerDis = 3;
    float movePosDis = 3;
    float moveTimelast = 3;
};

}  // namespace Modularity
