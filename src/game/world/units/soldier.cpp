/*
 * Lets a soldier be hurt, run over and killed, and attack in one of two ways. The mover's tick
 * calls FitPlayer, which sets the attack animation and, without fitWithAnim, starts a timed shot;
 * with it, the clip calls FitCallBack to do the damage.
 */
#include "game/world/units/soldier.h"

#include "engine/physics/collider.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/target_tag.h"
#include "game/util/facing.h"
#include "game/world/units/ground_mover.h"
#include "game/world/units/soldier_animator.h"
#include "game/world/units/spawner_base.h"

namespace Modularity {

constexpr int kRunOverDamage = 100000;
constexpr int kShotChannel = 1;
// Values of the animator's "AttackType".
constexpr int kNoAttack = 0;
constexpr int kAttackOnTheMove = 3;

void SliodeEnemyCtrl::describe(Description<SliodeEnemyCtrl>& d) {
    d.extends<GroundUnit>();
    SETTINGS(d, fitWithAnim, fitCtrl, fitType, bornEnemyGroup);
    OPERATIONS(d, BeAttackCar, FitCallBack);
}

void SliodeEnemyCtrl::onCreate() {
    GroundUnit::onCreate();
    soldierEnemyAnimCtrl = object().get<SoldierEnemyAnimCtrl>();
    // The base has to find the mover, and the line above the animator, before either can be used
    // here.
    groundPosMove->SetSoldierDefacult(soldierEnemyAnimCtrl, this);
    soldierEnemyAnimCtrl->ChangeAnimator(EnemyStatusType::IDLE, 1);
}

void SliodeEnemyCtrl::leaveSpawners() {
    GroundUnit::leaveSpawners();
    // Without this the squad's list would go on holding a soldier who has left.
    if (bornEnemyGroup) bornEnemyGroup->enemyList.remove(object());
}

void SliodeEnemyCtrl::BeAttack(int idamager) {
    if (!takeDamage(idamager)) return;
    BloodShow();
    if (HP > 0) return groundPosMove->BeAttack();
    HP = object().get<ArticalTag>().helth = 0;
    Die();
}

void SliodeEnemyCtrl::BeAttackCar() {
    // Only a soldier with more than 100000 health can outlast this, and he takes it as an ordinary
    // hit. Anyone else goes straight to Die.
    if (HP > kRunOverDamage) return BeAttack(kRunOverDamage);
    if (!takeDamage(kRunOverDamage)) return;
    Die();
}

void SliodeEnemyCtrl::Die() {
    logDebug("生成金币");
    soldierEnemyAnimCtrl->SetAnimtorParametar("DieType", 1);
    // The body lies down, and its upright collider would go on stopping shots and the hero.
    if (const Ref<Collider> collider = object().find<Collider>()) collider->setEnabled(false);
    GroundUnit::Die();
}

void SliodeEnemyCtrl::FitPlayer(float speed) {
    if (!targetInBand()) return soldierEnemyAnimCtrl->ChangeAnimator(EnemyStatusType::ATTACK, kNoAttack);
    soldierEnemyAnimCtrl->ChangeAnimator(EnemyStatusType::ATTACK, speed != 0 ? kAttackOnTheMove : fitType);
    // The mover asks every 0.2 seconds, so with fitFrequency at 1 about five calls pass during one
    // shot, and isFitPlayer holds them back.
    if (!fitWithAnim && !isFitPlayer) start(timedShot());
}

Routine SliodeEnemyCtrl::timedShot() {
    co_await fireBurst(fitCtrl);
    // The aim of one who fell during it came to nothing, and the body must not spin round on the ground.
    if (HP > 0) showShot();
}

void SliodeEnemyCtrl::FitCallBack() {
    // A clip may call this for a soldier who uses timed shots, or after death; neither may hurt
    // the hero.
    if (!fitWithAnim || HP <= 0) return;
    showShot();
    GameManager::Instance().HPChange(drawDamage());
}

void SliodeEnemyCtrl::showShot() const {
    Tools::PosSwich::RotationAt(object(), groundPosMove->target);
    AudioManager::Instance().AudioPlayerEffect(SoundType::普通敌人攻击, kShotChannel);
}

}  // namespace Modularity
