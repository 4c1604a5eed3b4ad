/*
 * Controls how a foot soldier holds the gun, runs and stops. takeStance has to come first, as
 * running and the firing pose use the agent and animator that it stores. closeIn combines the
 * other steps into one tick.
 */
#include "game/world/first_generation/infantry.h"

#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "game/core/game_manager.h"
#include "game/util/facing.h"

namespace {

constexpr int kStanceCount = 2;
constexpr float kSlowingPerTick = 0.1f;

}  // namespace

void Infantry::takeStance(const SceneObject& soldier) {
    navMeshAgent = soldier.get<Agent>();
    anima = soldier.get<Animator>();
    enemyFitType = static_cast<EnemyFitType>(randomInt(0, kStanceCount));
}

void Infantry::raiseGun() const {
    moveGun->hide();
    attackGun->show();
}

void Infantry::showFiring() const {
    // One is added because 0 means no attack to the animator: crouching, 0 in the enum, is sent as
    // 1.
    anima->setWhole("Attack", static_cast<int>(enemyFitType) + 1);
}

void Infantry::runToHero() const {
    // closeIn switches the agent off near the hero, so it must be on again before it gets a
    // destination.
    navMeshAgent->setEnabled(true);
    navMeshAgent->headFor(GameManager::Instance().player->position());
}

void Infantry::closeIn(float reach) const {
    SceneObject& soldier = navMeshAgent->object();
    const Ref<SceneObject> hero = GameManager::Instance().player;
    raiseGun();
    Tools::PosSwich::RotationAt(soldier, hero);
    showFiring();
    if (soldier.distanceTo(*hero) > reach) {
        runToHero();
        anima->setNumber("Speed", 1);
    } else {
        navMeshAgent->setEnabled(false);
        // Lowers the speed by 0.1 a tick, so a soldier running at 1 needs ten ticks to come to a
        // stand.
        anima->setNumber("Speed", stepToward(anima->number("Speed"), 0, kSlowingPerTick));
    }
}
