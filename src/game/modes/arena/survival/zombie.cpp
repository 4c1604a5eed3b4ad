#include "game/modes/arena/survival/zombie.h"

#include "engine/animation/animator.h"
#include "game/modes/arena/survival/wave_controller.h"

namespace SurvivalSpace {

constexpr float kCorpseSeconds = 2.5f;

void EnemyCtrl::describe(Description<EnemyCtrl>& d) {
    d.extends<ArenaZombie>();
    SETTINGS(d, isFarAtkEnemy);
}

void EnemyCtrl::appear() {
    SurLvCtrl::Instance().AddEnemy(object());
}

void EnemyCtrl::arrive() {
    moveTime = 0;
    attackPlayer = true;
    if (isBoos) animator().play("ZombieAttack");
}

void EnemyCtrl::strike() {
    animator().trigger("Strike");
}

void EnemyCtrl::die() {
    SceneObject& coin = object().child("Coin");
    coin.setParent({});
    coin.show();
    SurLvCtrl::Instance().RemoveEnemy(object());
    collapse();
    object().removeAfter(kCorpseSeconds);
}

void EnemyCtrl::onDestroy() {
    // One removed alive, with the roarer that it was called to or with the scene, must not hold up the break.
    if (alive()) SurLvCtrl::Instance().RemoveEnemy(object());
}

}  // namespace SurvivalSpace
