/*
 * Flies a wingman that takes a random unit from the enemy registry as its target and shoots at it.
 * onFrame aims and fires, while onLateFrame moves the drone first and reviews the target
 * afterwards, so a new target affects flight and fire from the next frame on. The two halves share
 * targetGameObject and isFire.
 */
#include "game/world/first_generation/hero/drone.h"

#include "game/core/game_manager.h"
#include "game/world/first_generation/enemy.h"

namespace {

constexpr float kReadyAt = 10;
constexpr float kApproachPerFrame = 0.1f;
constexpr float kHeightOverTarget = 2;

Ref<SceneObject> anyEnemy() {
    const ObjectList& enemies = GameManager::Instance().enemyList;
    return enemies.empty() ? nullptr : randomEntry(enemies.entries());
}

}  // namespace

void ComPanionPlaneShotting::describe(Description<ComPanionPlaneShotting>& d) {
    d.extends<WingmanDrone>();
    STATE(d, changeEnemyTime);
}

void ComPanionPlaneShotting::EndFire() {
    WingmanDrone::EndFire();
    fireTime = kShotInterval;
}

void ComPanionPlaneShotting::onFirstRun() {
    setUp(*GameManager::Instance().player);
}

void ComPanionPlaneShotting::onFrame() {
    if (blood < 1 || GameManager::Instance().gamePause) return;
    if (fireTime > 0) {
        // The pause between shots stands still while isFire is false; checkTarget sets it once
        // there is a target.
        if (isFire) fireTime -= frameTime();
    } else if (targetGameObject) {
        shootAt(targetGameObject->position());
        StartFire();
    } else {
        shootAt(idleAimPoint());
        EndFire();
    }
}

void ComPanionPlaneShotting::onLateFrame() {
    fly();
    // The clock starts at 9, so the first search comes about a second after the start. From then
    // on it is held at 10 and the target is checked in every late frame.
    if (changeEnemyTime < kReadyAt) {
        changeEnemyTime += frameTime();
    } else {
        checkTarget();
        changeEnemyTime = kReadyAt;
    }
}

void ComPanionPlaneShotting::fly() {
    if (!targetGameObject) {
        logDebug("ccccc");
        return driftToSlot();
    }
    // It flies toward its own target, but it is the oldest unit's nearness that stops it.
    const Ref<SceneObject> oldest = GameManager::Instance().GetEnemy();
    // With no oldest unit, the distance is measured to the drone's own target.
    const Vec3 mark = (oldest ? oldest : targetGameObject)->position() + offasPos;
    if (distance(object().position(), mark) <= kAttackDistance) return;
    approach(targetGameObject->position() + offasPos + kUp * kHeightOverTarget, kApproachPerFrame);
}

void ComPanionPlaneShotting::checkTarget() {
    if (!targetGameObject) {
        targetGameObject = anyEnemy();
        // A target found here does not set isFire yet; the next check does, if the unit still
        // qualifies.
        return;
    }
    const Ref<Enemy> unit = targetGameObject->find<Enemy>();
    if (!unit) {
        // An object without an Enemy component has no health to watch, so it is dropped and the
        // next check picks anew.
        targetGameObject = nullptr;
    } else if (unit->HP < 0) {
        targetGameObject = anyEnemy();
    }
    if (targetGameObject) isFire = true;
}
