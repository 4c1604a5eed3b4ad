/*
 * Runs a soldier who waits for the hero, then chases and fires once a second, and returns to life
 * ten seconds after his death. watch and BeAttack both lead to noticeHero, which starts the chase,
 * so being approached and being hit have the same effect. takeStance runs before either coroutine,
 * because the chase needs the agent and animator.
 */
#include "game/world/first_generation/prototype_soldier.h"

#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "game/combat/gun.h"
#include "game/core/game_manager.h"
#include "game/util/health_fill.h"

namespace {

constexpr float kTickSeconds = 1;
constexpr float kAlertDistance = 10;
constexpr float kStandingDistance = 6;
constexpr float kReturnSeconds = 10;
constexpr int kReturnHealth = 100;

}  // namespace

void EnemyCtrl::describe(Description<EnemyCtrl>& d) {
    describeInfantry(d);
    SETTINGS(d, HP, bloodTrans, fitCtrl, isFindPlayer);
    STATE(d, isFire);
    OPERATIONS(d, BeAttack);
}

void EnemyCtrl::onFirstRun() {
    takeStance(object());
    start(watch());
}

Routine EnemyCtrl::watch() {
    do {
        // Waits before the first look, so even a hero who is already near is noticed after a
        // second. At exactly 10 the watch goes on.
        co_await wait(kTickSeconds);
    } while (object().distanceTo(*GameManager::Instance().player) >= kAlertDistance);
    noticeHero();
}

void EnemyCtrl::noticeHero() {
    isFindPlayer = true;
    // The flag stays set for good, so when a hit has begun the chase, the end of the watch does
    // not begin another.
    if (!std::exchange(isFire, true)) start(chase());
}

Routine EnemyCtrl::chase() {
    co_await wait(kTickSeconds);
    logDebug("====");
    bloodTrans->show();
    while (isFindPlayer) {
        closeIn(kStandingDistance);
        fitCtrl->object().face(GameManager::Instance().player->position() + kUp);
        fitCtrl->Fire();
        co_await wait(kTickSeconds);
    }
}

void EnemyCtrl::BeAttack(int damage) {
    // Hits on a dead soldier are ignored, so one death schedules one return.
    if (HP <= 0) return;
    noticeHero();
    // Never stored below 0: 30 health less 50 damage gives -20, which becomes 0.
    setHealth(std::max(saturatingAdd(HP, -damage), 0));
    if (HP > 0) return;
    GameManager::Instance().RemoveEnemy(object());
    callLater(kReturnSeconds, [this] { Born(); });
}

void EnemyCtrl::Born() {
    // He returns with 100, whatever health he was first set up with.
    setHealth(kReturnHealth);
    raiseGun();
    anima->setNumber("Speed", 1);
    anima->setNumber("Attack", 0);
    // The agent stays off until closeIn finds the hero more than 6 away.
    navMeshAgent->setEnabled(false);
}

void EnemyCtrl::setHealth(int health) {
    HP = health;
    setFillScale(*bloodTrans, static_cast<float>(HP));
}
