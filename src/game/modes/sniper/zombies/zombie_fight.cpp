// How an EnemyCtrl chases and attacks.

#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "engine/navigation/obstacle.h"
#include "engine/physics/casts.h"
#include "engine/scene/scene.h"
#include "game/modes/sniper/zombies/zombie.h"
#include "game/util/facing.h"

namespace GunsModeSpace {
namespace {

constexpr float kRestAfterAttack = 0.5f;
constexpr float kGaitMargin = 1;  ///< Less far out of reach than this, it finishes the animation that it is in.
constexpr float kAttackFade = 0.1f;

constexpr float kScreamerReach = 3;
constexpr float kScreamerExtraRest = 3;
constexpr int kAttacksPerScream = 6;
constexpr float kSpitReach = 12;
constexpr int kTankAttacks = 3;

constexpr float kBossChaseSpeed = 3.5f;
constexpr float kChargeSpeed = 20;
constexpr float kChargeArrival = 2;
constexpr float kLongestCharge = 3;
constexpr float kRestAfterCharge = 4;
constexpr float kRestAfterFailedCharge = 6;

/// Just short of the first wall or fence ahead.
Vec3 endOfCharge(const SceneObject& boss) {
    constexpr float kProbeRadius = 0.2f, kSight = 100, kGap = 1, kOpenRun = 25;
    constexpr int kWallsAndFences = layerBit(0) | layerBit(14);
    const Vec3 from = boss.position();
    const std::optional<Hit> wall = castSphere(from, kProbeRadius, boss.forward(), kSight, kWallsAndFences);
    // A wall met 10 units away gives a run of 9; with nothing in sight the run is 25.
    return from + boss.forward() * (wall ? distance(from, wall->point) - kGap : kOpenRun);
}

}  // namespace

void EnemyCtrl::fight() {
    const float gap = object().distanceTo(*moveTarget);
    if (gap >= forwardDis) {
        // With a forwardDis of 2, a zombie at 2.5 units moves without a change of animation, and
        // from beyond 3 it is put into its gait. This lets an attack play out when the target
        // steps just out of reach.
        if (gap > forwardDis + kGaitMargin) animator_->play(runs_ ? "zombieRun" : "zombiewalk");
        closeIn();
        return;
    }

    standStill();
    // Counts only within reach, so a chase neither brings the next attack nearer nor puts it off.
    attackTimer += frameTime();
    attackTimer > kAttackPeriod ? attack() : creepCloser();
}

void EnemyCtrl::walkTo(const Vec3& point) {
    // Goes off before the agent comes on, the reverse of standStill, so that the zombie is not an
    // obstacle in its own way.
    obstacle_->setEnabled(false);
    agent_->setEnabled(true);
    agent_->headFor(point);
}

/// The others then steer round it, instead of pushing it.
void EnemyCtrl::standStill() {
    if (!agent_->enabled()) return;
    agent_->setEnabled(false);
    obstacle_->setEnabled(true);
}

void EnemyCtrl::pursue(SceneObject& target) {
    moveTarget = target;
    // Skips the rest after an attack, which closeIn would insist on.
    walkTo(target.position());
}

/// False while it still rests from its last attack.
bool EnemyCtrl::closeIn() {
    obstacle_->setEnabled(false);
    // The rest is counted only in calls to this method, so it begins when the zombie next wants to
    // move, not at the attack.
    if (moveTime < kRestAfterAttack) {
        moveTime += frameTime();
        return false;
    }
    walkTo(moveTarget->position());
    attackPlayer = false;
    return true;
}

/// Screamers and ranged zombies open from afar, and come nearer after that.
void EnemyCtrl::creepCloser() {
    // The new reach replaces the setting for good. From then on fight() chases to within 3 units
    // before it attacks, or 12 for a ranged zombie.
    if (isJianJiao && !animator_->isIn("Growal") && closeIn()) forwardDis = kScreamerReach;
    if (isFarAtkEnemy && !animator_->isIn("BUFF") && closeIn()) forwardDis = kSpitReach;
}

void EnemyCtrl::attack() {
    // A crawler hurts through CrowCallBack::CrochAtk, at the bite in its animation. For the others
    // the damage falls here, as the attack starts.
    if (!isCrow) moveTarget->send("BeAttack", atkDamage);
    attackPlayer = true;
    moveTime = 0;
    attackTimer = 0;

    const bool hasOwnAttack = isTanKe || isJianJiao || isFarAtkEnemy || isCrow;
    if (isBoos || isEqument || !hasOwnAttack) animator_->play("ZombieAttack");
    if (isTanKe) animator_->play(fmt::format("ZombieAttack{}", randomInt(0, kTankAttacks)));
    if (isJianJiao) screamOrStrike();
    if (isFarAtkEnemy) spitOrBuff();
    if (isCrow && !animator_->isIn("idle")) animator_->crossFade("ZombieAttack", kAttackFade);
}

void EnemyCtrl::screamOrStrike() {
    // Replaces the zero from attack(), which therefore has to be set before this call. The next
    // attack needs 3 + 5 = 8 seconds within reach.
    attackTimer = -kScreamerExtraRest;
    // The count stands first so that it rises even when distance alone would decide. Close by,
    // five strikes are followed by a scream; beyond 3 units it screams at once and starts the
    // count again.
    const bool screams = ++_jianjiaoDX >= kAttacksPerScream || object().distanceTo(*moveTarget) > kScreamerReach;
    if (screams) _jianjiaoDX = 0;
    animator_->play(screams ? "Growal" : "ZombieAttack");
}

void EnemyCtrl::spitOrBuff() {
    // By now attack() has dealt the damage, so this settles only the animation.
    if (farAtkTime > 0) {
        farAtkTime = kAttackPeriod;
        return;
    }
    animator_->crossFade(object().distanceTo(*moveTarget) > kSpitReach ? "BUFF" : "ZombieAttack", kAttackFade);
    farAtkTime -= frameTime();
}

void EnemyCtrl::FinaleBoosCtrl() {
    // The final boss cycles through chase, charge and rest. While isSkill is set it does not
    // chase, even if the target walks off.
    if (!isSkill && object().distanceTo(*moveTarget) >= forwardDis) {
        animator_->play("zombieRun");
        agent_->speed = kBossChaseSpeed;
        closeIn();
    } else if (moveForward != Vec3(0)) {
        charge();
    } else {
        awaitCharge();
    }
}

void EnemyCtrl::charge() {
    isSkill = true;
    if (distance(object().position(), moveForward) < kChargeArrival) {
        moveForward = Vec3(0);
        return;
    }
    agent_->speed = kChargeSpeed;
    walkTo(moveForward);
    animator_->play("ZombieAttack0");
    bompMaxTime += frameTime();
    // At 20 units per second the open run of 25 takes about 1.25 seconds. A wall 90 units away
    // cannot be reached in 3, so the time limit ends that charge.
    if (bompMaxTime < kLongestCharge) return;

    moveForward = Vec3(0);
    nextAtkTime = kRestAfterFailedCharge;
    agent_->headFor(object().position());
}

void EnemyCtrl::awaitCharge() {
    // Each charge is followed by at least one call of this, so the next starts its clock at zero.
    bompMaxTime = 0;
    animator_->play("idle");
    agent_->headFor(object().position());
    if (nextAtkTime > 0) {
        nextAtkTime -= frameTime();
        return;
    }
    nextAtkTime = kRestAfterCharge;
    isSkill = false;
    // Must come before endOfCharge, which looks along the boss's forward direction.
    Tools::PosSwich::RotationAt(object(), moveTarget);
    moveForward = endOfCharge(object());
}

}  // namespace GunsModeSpace
