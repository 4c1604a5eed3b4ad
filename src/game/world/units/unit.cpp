/*
 * Keeps the health of units and the bar that shows it, and handles their death. A caller such as
 * the tank uses takeDamage and, if that returns true, BloodShow, which refills the bar and
 * restarts the countdown that hides it. Dying pays the player and leaves the body for a while,
 * whereas a deactivated unit is dropped from its spawner and removed almost at once.
 */
#include "game/world/units/unit.h"

#include "engine/navigation/agent.h"
#include "engine/tween/tween.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/target_tag.h"
#include "game/util/health_fill.h"
#include "game/world/units/wanted_spawner.h"

namespace Modularity {

/// Seconds from a unit's deactivation to its removal.
constexpr float kRemovalDelay = 0.2f;

void BaseEnemy::describe(Description<BaseEnemy>& d) {
    SETTINGS(d, HP, hpCube, cirValue, expValue);
    OPERATIONS(d, BeAttack, Die);
}

void BaseEnemy::BeAttack(int idamager) {
    // HP can fall below zero (10 - 10000 = -9990), and huge damage stops at the int limit instead
    // of wrapping.
    HP = saturatingAdd(HP, -idamager);
}

void BaseEnemy::Die() {
    if (const Ref<Agent> agent = object().find<Agent>()) agent->headFor(object().position());
    object().removeAfter(kWreckSeconds);
    reportDeath();
}

void BaseEnemy::reportDeath() const {
    GameManager::Instance().ExpChange(expValue);
    GameManager::Instance().CirValeChange(cirValue);
    AudioManager::Instance().AudioPlayerEffect(SoundType::DIE);
}

void ArmedUnit::describe(Description<ArmedUnit>& d) {
    d.extends<BaseEnemy>();
    SETTINGS(d, bloodhideTime, bloodInvokeTime, bloodLoseTime, bornEnemySystem);
    STATE(d, defaultHp, bloodScale, bloodDoMoving);
    d.expects("a health bar", [](const ArmedUnit& unit) { return static_cast<bool>(unit.hpCube); });
}

void ArmedUnit::onCreate() {
    defaultHp = HP;
    // Must be read before the bar is scaled to zero, or BloodShow would have no size to grow it
    // back to.
    bloodScale = hpCube->localScale();
    hpCube->setLocalScale(Vec3(0));
}

void ArmedUnit::Die() {
    barCountdown_.stop();
    hpCube->hide();
    BaseEnemy::Die();
}

void ArmedUnit::onDisable() {
    // A black hole disables the component of a unit that it holds; that unit is still in play.
    if (object().active()) return;
    // onDestroy calls this again after the removal, so an override must bear a second call.
    leaveSpawners();
    object().removeAfter(kRemovalDelay);
}

void ArmedUnit::leaveSpawners() {
    if (bornEnemySystem) bornEnemySystem->enemysInfo.forget(object());
}

bool ArmedUnit::takeDamage(int damage) {
    if (HP <= 0) return false;
    BaseEnemy::BeAttack(damage);
    object().get<ArticalTag>().helth = HP;
    return true;
}

void ArmedUnit::BloodShow() {
    setHealthFill(*hpCube, HP, defaultHp);
    if (hpCube->localScale() == Vec3(0)) tween::scale(hpCube, bloodScale, bloodInvokeTime);
    // Each hit restarts the wait: with 10 seconds, hits at 0 and 6 hide the bar at 16.
    barCountdown_.stop();
    barCountdown_ = start(HideHP());
}

Routine ArmedUnit::HideHP() {
    co_await wait(bloodhideTime);
    if (bloodDoMoving) co_return;
    bloodDoMoving = true;
    tween::scale(hpCube, 0.0f, bloodLoseTime).then(*this, [this] { bloodDoMoving = false; });
}

}  // namespace Modularity
