/*
 * Handles a zombie's entry, strike and death in the arena, and steers the final boss. Zombies
 * report to the level controller when they appear and when they go. The boss stalks a distant
 * player, rests once near, plans a charge and runs it, then rests again. moveForward and isSkill
 * hold that state between frames.
 */
#include "game/modes/arena/virud/zombie.h"

#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "game/modes/arena/virud/level_controller.h"
#include "game/modes/arena/virud/walls.h"
#include "game/util/facing.h"

namespace ZiroruVirudSpace {
namespace {

constexpr float kFloorReach = 10;
constexpr float kBurstSeconds = 10;
constexpr float kCorpseSeconds = 2;
constexpr float kBossCorpseSeconds = 1.2f;

constexpr float kStalkSpeed = 3.5f;
constexpr float kChargeSpeed = 20;
constexpr float kChargeSight = 100;
constexpr float kOpenChargeLength = 25;  ///< With no wall in sight.
constexpr float kChargeArrival = 2;
constexpr float kLongestChargeSeconds = 3;
constexpr float kRestSeconds = 4;
constexpr float kRestAfterTimeOut = 6;

}  // namespace

void EnemyCtrl::describe(Description<EnemyCtrl>& d) {
    d.extends<ArenaZombie>();
    SETTINGS(d, isFinallyBoos, isFarAtkEnemy, isEqument, equment, farAtkTime, nextAtkTime, iBoos, bossSkillice);
    STATE(d, moveForward, isSkill, bompMaxTime);
    d.expects("two pieces in `equment`, if it wears one",
              [](const EnemyCtrl& zombie) { return !zombie.isEqument || zombie.equment.count() >= 2; });
}

void EnemyCtrl::appear() {
    ZiroruVirudLvCtrl::Instance().AddEnemy(object());
    // The upper bound is excluded, so this is piece 0 or 1, which is why describe() expects two.
    if (isEqument) equment[randomInt(0, 2)]->show();
}

void EnemyCtrl::onFrame() {
    if (!isFinallyBoos || !alive()) return ArenaZombie::onFrame();
    // After a charge isSkill stays set until the next one is planned, so the boss rests where it
    // stopped even if the player has moved away.
    if (!isSkill && object().distanceTo(*GameManager::Instance().player) >= forwardDis) return stalk();
    moveForward == Vec3(0) ? rest() : charge();
}

void EnemyCtrl::strike() {
    attackPlayer = true;
    moveTime = 0;
    if (isBoos || isEqument) return animator().play("ZombieAttack");
    if (!isFarAtkEnemy) return;
    if (farAtkTime > 0) {
        farAtkTime = 5;
    } else {
        animator().crossFade("ZombieAttack", 0.1f);
        farAtkTime -= frameTime();
    }
}

void EnemyCtrl::giveUp() {
    stopWalking();
    setEnabled(false);
}

// Dying

void EnemyCtrl::die() {
    ZiroruVirudLvCtrl& arena = ZiroruVirudLvCtrl::Instance();
    arena.DieFallGameObject(object().position());
    arena.RemoveEnemy(object());
    stainFloor();

    // One death in three.
    const bool blownApart = randomInt(0, 3) == 0;
    SceneObject& burst = object().child(blownApart ? "BloodBoneExplosionHuge" : "BloodExplosion");
    // The burst must leave the zombie first: it lasts 10 seconds, while the body goes after 2 at
    // most, and its children with it.
    burst.setParent({});
    burst.show();
    burst.removeAfter(kBurstSeconds);

    collapse();
    if (blownApart && !isBoos) return object().remove();
    object().removeAfter(isBoos ? kBossCorpseSeconds : kCorpseSeconds);
}

void EnemyCtrl::stainFloor() const {
    const auto floor = castSphere(object().position(), 0.2f, -kUp, kFloorReach, layerBit(kArenaFloorLayer));
    // Without arena floor within 10 below, there is no blood.
    if (floor) ZiroruVirudLvCtrl::Instance().InitBlood(floor->point);
}

void EnemyCtrl::onDestroy() {
    // A boss may survive a black hole's hit and still vanish with it. The level must not wait for it.
    if (alive()) ZiroruVirudLvCtrl::Instance().RemoveEnemy(object());
}

// The final boss

void EnemyCtrl::stalk() {
    animator().play("zombieRun");
    agent().speed = kStalkSpeed;
    chase();
}

void EnemyCtrl::rest() {
    // A charge is planned only from here, so each one starts with its time at 0.
    bompMaxTime = 0;
    animator().play("tankidle");
    agent().headFor(object().position());
    if (nextAtkTime > 0) {
        nextAtkTime -= frameTime();
    } else {
        planCharge();
    }
}

void EnemyCtrl::planCharge() {
    // This is the rest after the coming charge; a charge that runs out of time replaces it with 6.
    nextAtkTime = kRestSeconds;
    isSkill = false;
    Tools::PosSwich::RotationAt(object(), GameManager::Instance().player);
    const Vec3 ahead = object().forward();
    const auto wall = wallAhead(object().position(), ahead, kChargeSight);
    // The goal lies one unit before the wall: a wall met 30 ahead gives a goal about 29 ahead, and
    // none within 100 gives 25.
    moveForward = wall ? wall->point - ahead : object().position() + ahead * kOpenChargeLength;
}

void EnemyCtrl::charge() {
    isSkill = true;
    if (distance(object().position(), moveForward) <= kChargeArrival) {
        // Zero means that there is no charge, so the next frame goes to rest(), which also halts
        // the agent.
        moveForward = Vec3(0);
        return;
    }
    agent().speed = kChargeSpeed;
    agent().headFor(moveForward);
    animator().play("ZombieAttack0");
    bompMaxTime += frameTime();
    // At speed 20, three seconds cover at most 60. A goal 80 away would need 3.9 seconds, so that
    // charge is broken off here.
    if (bompMaxTime < kLongestChargeSeconds) return;
    moveForward = Vec3(0);
    nextAtkTime = kRestAfterTimeOut;
    agent().headFor(object().position());
}

}  // namespace ZiroruVirudSpace
