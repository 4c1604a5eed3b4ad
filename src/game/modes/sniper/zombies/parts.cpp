/*
 * Passes head hits and attack animation events on as messages to the zombie or to Jane. The
 * components work from parts of a zombie and reach it through a reference or as their object's
 * parent. Blows are judged by distance at the moment of the event, apart from the damage that
 * EnemyCtrl::attack deals. The crawler also works between events, drawing its zombie onto Jane
 * while the attack animation runs.
 */
#include "game/modes/sniper/zombies/parts.h"

#include "engine/animation/animator.h"
#include "game/modes/sniper/effects.h"
#include "game/modes/sniper/hud/hud.h"
#include "game/modes/sniper/level_controller.h"
#include "game/modes/sniper/protected_character.h"
#include "game/modes/sniper/rifle/bullet.h"
#include "game/modes/sniper/zombies/zombie.h"

namespace GunsModeSpace {
namespace {

constexpr float kEffectTime = 5;
constexpr int kBossDamage = 2;
constexpr float kSweepReach = 4.5f;
constexpr float kPunchReach = 1.5f;
constexpr float kBlastReach = 4;
constexpr float kCreepShare = 0.01f;  ///< Of the way that is left, in each frame.
constexpr float kCreepOffset = 0.5f;
constexpr float kSpitForce = 0.7f;
constexpr const char* kBuffName = "SimpleZoneRed";

SceneObject& jane() {
    return *GunLvCtrl::Instance().jane;
}

void hurtJaneWithin(float reach, const SceneObject& attacker, int damage) {
    // The reach itself lies outside: a punch from exactly 1.5 units misses.
    if (attacker.distanceTo(jane()) < reach) jane().send("BeAttack", damage);
}

}  // namespace

void HeadBeAtk::describe(Description<HeadBeAtk>& d) {
    SETTINGS(d, jiangshi);
    OPERATIONS(d, BeAttack, BeJiangZhi);
}

void HeadBeAtk::BeAttack(int damage) {
    jiangshi->send("BeAttack", 2 * damage);
    hud().PendarKill();
}

void HeadBeAtk::BeJiangZhi() {
    jiangshi->send("BeJiangZhi");
}

void BoosCallBack::describe(Description<BoosCallBack>& d) {
    SETTINGS(d, i);
    OPERATIONS(d, BoosAtkSkill, AtkEnd);
}

void BoosCallBack::BoosAtkSkill(int skillType) {
    if (skillType < kSweep || skillType > kSlam) return;
    if (skillType == kSlam) {
        // The boss keeps the original for its next slam, so a copy is let go.
        const SceneObject& slam = object().parent()->child("CartoonyBodySlam");
        releaseEffect(clone(slam, slam.position(), slam.rotation()), kEffectTime);
    }
    // A slam has the punch's reach, so from 3 units away only the sweep hurts.
    hurtJaneWithin(skillType == kSweep ? kSweepReach : kPunchReach, object(), kBossDamage);
}

void CrowCallBack::describe(Description<CrowCallBack>& d) {
    SETTINGS(d, ATKDAMGE);
    STATE(d, oldPos);
    OPERATIONS(d, CrochAtk);
}

bool CrowCallBack::isAfterJane() const {
    return object().parent()->get<EnemyCtrl>().moveTarget == GunLvCtrl::Instance().jane;
}

void CrowCallBack::onFrame() {
    const SceneObject& model = object();
    // A paused game still has frames, and the creep is counted in those.
    if (frameTime() == 0 || !model.get<Animator>().isIn("ZombieAttack") || !isAfterJane()) return;
    // Zero stands for no hold yet, so later holds leave the first point in place.
    if (oldPos == Vec3(0)) oldPos = model.position();

    SceneObject& zombie = *model.parent();
    const Vec3 onTopOfHer = jane().position() + (model.right() + model.forward()) * kCreepOffset;
    // The zombie is moved, and the model goes along as its child. If the goal stays put, about 55%
    // of the way is left after 60 frames, since 0.99 to the power of 60 is 0.55.
    zombie.setPosition(blend(zombie.position(), onTopOfHer, kCreepShare));
    jane().get<JaneCtr>().BePullDown(object());
}

void CrowCallBack::CrochAtk() {
    // The crawler's damage has to come from here, since EnemyCtrl::attack sends none for it.
    if (isAfterJane()) jane().send("BeAttack", ATKDAMGE);
}

void JingYingCallBack::describe(Description<JingYingCallBack>& d) {
    SETTINGS(d, DAMAGE);
    OPERATIONS(d, JingYingZiBao);
}

void JingYingCallBack::JingYingZiBao() {
    hurtJaneWithin(kBlastReach, object(), DAMAGE);
    if (const auto blast = object().parent()->findChild("ExplosionRoundGreen 1")) releaseEffect(*blast, kEffectTime);
}

void FarEnemyCtrl::describe(Description<FarEnemyCtrl>& d) {
    SETTINGS(d, bullect, bullectPos, buff);
    OPERATIONS(d, JingYingZiBao, OnBuff);
}

void FarEnemyCtrl::JingYingZiBao() {
    launchBullet(*bullect, bullectPos->position(), jane().position() + kUp, kSpitForce).removeAfter(kEffectTime);
}

void FarEnemyCtrl::OnBuff() {
    for (const Ref<SceneObject> zombie : GunLvCtrl::Instance()._enemyList) {
        // One call marks at most one zombie: if the first in the list has the mark already, the
        // second gets it.
        if (zombie == object().parent() || zombie->findChild(kBuffName)) continue;
        return attachEffect(*buff, *zombie, kBuffName);
    }
}

}  // namespace GunsModeSpace
