/*
 * Steers a ground unit from one routine that ticks every 0.2 seconds. A tick lets the unit attack,
 * turns the speed factor into agent speed and animation, and then picks route or chase.
 * moveSpeedTurns links the steps: choosing a destination sets it, and the next tick applies it.
 * BeAttack only raises flags, which wait for the tick. The unit must have handed itself over
 * through its Set call before the first tick.
 */
#include "game/world/units/ground_mover.h"

#include "engine/navigation/agent.h"
#include "game/core/game_manager.h"
#include "game/world/units/jeep.h"
#include "game/world/units/soldier.h"
#include "game/world/units/soldier_animator.h"
#include "game/world/units/tank.h"

namespace Modularity {

constexpr float kStartDelay = 0.5f;
constexpr float kTickSeconds = 0.2f;
/// A chaser's limits of distance and time, which no game reaches.
constexpr float kNoLimit = 10000;
constexpr float kWaypointReach = 1;
// Speed factors.
constexpr float kStanding = 0;
constexpr float kWalking = 1;
constexpr float kRunning = 2;

void BaseMove::describe(Description<BaseMove>& d) {
    SETTINGS(d, moveSpeed, moveSpeedTurns, trackingDis, isActiveTracking, activeTrackingStartDis, activeTrackingDis,
             activeTrackingDur, isBeattackTracking, hideDis);
    STATE(d, target);
    OPERATIONS(d, StopMove, DestoryThis);
}

void GroundPosMove::describe(Description<GroundPosMove>& d) {
    d.extends<BaseMove>();
    SETTINGS(d, enemyType, isMovePlayer, moveDirGroup, isMoveOrder, recoverSpeedTime);
    STATE(d, _intNextMoveIndex, isBeAttack, _isBeAttack, _isStartTracking, isStartRecoverSpeed, playerDis, movePosDis,
          moveTimelast);
    OPERATIONS(d, BeAttack);
}

void GroundPosMove::SetSoldierDefacult(Ref<SoldierEnemyAnimCtrl> animation, Ref<SliodeEnemyCtrl> soldier) {
    soldierEnemyAnimCtrl = animation;
    sliodeEnemyCtrl = soldier;
}

void GroundPosMove::onFirstRun() {
    target = GameManager::Instance().player;
}

void GroundPosMove::onDisable() {
    // onEnable starts a new run, so a routine left over from before would tick the unit twice.
    stopRoutines();
    // While the scene is taken down the manager may be gone, and its list with it; a new one would read the save.
    if (const Ref<GameManager> manager = GameManager::Existing()) manager->RemoveEnemy(object());
}

void GroundPosMove::StopMove() {
    animate(EnemyStatusType::IDLE);
    moveSpeedTurns = kStanding;
}

void GroundPosMove::DestoryThis() {
    object().hide();
}

Routine GroundPosMove::run() {
    co_await wait(kStartDelay);
    // Init is the first to read isMovePlayer and moveDirGroup, so the spawner must have set them
    // during the delay.
    Init();
    const Ref<BaseEnemy> unit = object().get<BaseEnemy>();
    for (;;) {
        co_await wait(kTickSeconds);
        if (unit->HP > 0) {
            tick();
        } else {
            // A dead unit's agent would carry the body on to its last destination, so it is sent
            // to where it already is.
            _nav->headFor(object().position());
        }
    }
}

void GroundPosMove::Init() {
    _nav = object().get<Agent>();
    if (isMovePlayer) {
        // With limits of 10000 a chaser passes through chooseDestination like any tracking unit.
        // It has no waypoint, and the start distance keeps it out of patrolStep.
        isActiveTracking = true;
        activeTrackingStartDis = activeTrackingDis = activeTrackingDur = kNoLimit;
        _nav->headFor(target->position());
    } else {
        ++_intNextMoveIndex;
        _nav->headFor(waypoint().position());
    }
    GameManager::Instance().AddEnemy(object());
}

void GroundPosMove::tick() {
    letUnitAttack();
    if (object().distanceTo(*target) > hideDis) return DestoryThis();
    if (!isMovePlayer) {
        playerDis = object().distanceTo(*target);
        movePosDis = object().distanceTo(waypoint());
        moveTimelast = activeTrackingDur - chaseTime_;
    }
    applySpeed();
    // This comes after applySpeed, so the agent runs from the next tick, unless chooseDestination
    // sets another factor first. The exchange clears the flag, and several hits within one tick
    // count as one.
    if (std::exchange(isBeAttack, false)) moveSpeedTurns = kRunning;
    chooseDestination();
}

void GroundPosMove::letUnitAttack() const {
    switch (enemyType) {
        case EnemyType::HUMAN:
            if (isActiveTracking) sliodeEnemyCtrl->FitPlayer(moveSpeedTurns);
            return;
        case EnemyType::JIPUCHE:
            return jiPuCarEnemyCtrl->FitPlayer(moveSpeedTurns);
        case EnemyType::TANK:
            return tankEnemyCtrl->FitPlayer(moveSpeedTurns);
    }
}

void GroundPosMove::applySpeed() {
    _nav->speed = moveSpeed * moveSpeedTurns;
    if (moveSpeedTurns > kWalking) {
        animate(EnemyStatusType::RUN);
        // A run passes here on every tick, and the flag keeps it to one timer.
        if (!isStartRecoverSpeed) start(SpeedRecoverDelay(recoverSpeedTime));
    } else if (moveSpeedTurns == kWalking && !isMovePlayer) {
        animate(EnemyStatusType::WALK);
    }
}

void GroundPosMove::chooseDestination() {
    const auto provoked = [this] { return isBeattackTracking && _isBeAttack; };
    if (!isActiveTracking && !provoked()) return patrolStep();

    if (object().distanceTo(*target) <= activeTrackingStartDis) {
        _isStartTracking = true;
    } else {
        patrolStep();
    }
    // Once begun, a chase outlasts the start distance. patrolStep may have set a destination just
    // before; chaseStep replaces it, or leaves it standing when it gives up.
    if (_isStartTracking) chaseStep();
    // Asked again, since the step above may have given up.
    if (provoked()) chaseStep();
}

void GroundPosMove::chaseStep() {
    // isMovePlayer is tested first because a chaser has no waypoint to measure from.
    const bool strayed = !isMovePlayer && object().distanceTo(waypoint()) > activeTrackingDis;
    if (strayed || chaseTime_ > activeTrackingDur) {
        logDebug("trackTime{}   {} NO CVON", chaseTime_, activeTrackingDur);
        moveSpeedTurns = kWalking;
        chaseTime_ = 0;
        _isBeAttack = _isStartTracking = false;
    } else if (object().distanceTo(*target) <= trackingDis.y) {
        StopMove();
        // The clock counts only time spent running after the hero, so catching up grants the full
        // activeTrackingDur again.
        chaseTime_ = 0;
    } else {
        chaseTime_ += kTickSeconds;
        moveSpeedTurns = kRunning;
        // With the hero 10 units straight ahead and x at 3, the goal is 7 units ahead. The offset
        // follows the unit's own forward direction.
        _nav->headFor(target->position() - object().forward() * trackingDis.x);
    }
}

void GroundPosMove::patrolStep() {
    if (object().distanceTo(waypoint()) < kWaypointReach) {
        _nav->setEnabled(true);
        const int count = moveDirGroup->childCount();
        // In order, a route of 4 goes from index 3 back to (3 + 1) % 4 = 0. A random draw may name
        // the same waypoint, and the next tick then draws again.
        _intNextMoveIndex = isMoveOrder ? (_intNextMoveIndex + 1) % count : randomInt(0, count);
    }
    _nav->headFor(waypoint().position());
}

Routine GroundPosMove::SpeedRecoverDelay(float duration) {
    isStartRecoverSpeed = true;
    co_await wait(duration);
    const bool arrived = isActiveTracking && object().distanceTo(*target) < trackingDis.y;
    // If the chase is still on, the next tick applies walking speed and chaseStep then sets 2
    // again, so a long chase drops to a walk for about one tick between runs.
    moveSpeedTurns = arrived ? kStanding : kWalking;
    isStartRecoverSpeed = false;
}

void GroundPosMove::animate(EnemyStatusType status) const {
    // A jeep hands over no animator, so for it this does nothing.
    if (soldierEnemyAnimCtrl) soldierEnemyAnimCtrl->ChangeAnimator(status, 1);
}

const SceneObject& GroundPosMove::waypoint() const {
    return moveDirGroup->child(_intNextMoveIndex);
}

}  // namespace Modularity
