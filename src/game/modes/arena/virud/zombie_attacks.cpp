/*
 * Turns a zombie model's animation events into damage, knock-backs and effects. A boss's blows
 * arrive by number in BoosAtkSkill(), while the final boss's charge has no event and is watched
 * frame by frame through its animation. Both knock the player back through the same method, which
 * throws only a player it has hurt.
 */
#include "game/modes/arena/virud/zombie_attacks.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"

namespace ZiroruVirudSpace {
namespace {

// The events pass these as plain numbers, so the order must stay; a number outside 0 to 2 does
// nothing.
enum BossSkill { kSweep, kBite, kSlam };

constexpr int kBlowDamage = 2;
constexpr int kSlamDamage = 10;
constexpr float kSweepReach = 4.5f;
constexpr float kBiteReach = 1.5f;
constexpr float kSlamReach = 3;
constexpr float kChargeReach = 3;
constexpr float kSpikeSeconds = 2;
constexpr float kEliteBlastSeconds = 5;

}  // namespace

void BoosCallBack::describe(Description<BoosCallBack>& d) {
    SETTINGS(d, duration, shakeStrenght, i);
    STATE(d, isAtkPlayer);
    OPERATIONS(d, BoosAtkSkill, AtkEnd);
}

void BoosCallBack::BoosAtkSkill(int skillType) {
    if (skillType == kSweep) knockPlayerWithin(kSweepReach);
    if (skillType == kBite) hurtPlayerWithin(object(), kBiteReach, kBlowDamage);
    if (skillType == kSlam) slam();
}

bool BoosCallBack::knockPlayerWithin(float reach) const {
    if (!hurtPlayerWithin(object(), reach, kBlowDamage)) return false;
    SceneObject& player = *GameManager::Instance().player;
    // BeBump is called by name, so it must stay among the player's OPERATIONS. The vector keeps
    // its length: at a distance of 3 and a BeBumpStreght of 2, the full throw is 6.
    player.send("BeBump", player.position() - object().position());
    return true;
}

void BoosCallBack::slam() const {
    const SceneObject& spikes = object().parent()->child("SpikeWaveStone");
    SceneObject& raised = clone(spikes, spikes.position(), spikes.rotation());
    raised.show();
    raised.removeAfter(kSpikeSeconds);
    hurtPlayerWithin(object(), kSlamReach, kSlamDamage);
}

void BoosCallBack::onFrame() {
    // EnemyCtrl::charge() plays this animation. Leaving it ends the charge and lets the next one
    // hit again.
    if (!object().get<Animator>().isIn("ZombieAttack0")) {
        isAtkPlayer = false;
        return;
    }
    // The reach is tested every frame until the first hit, so one charge hurts the player once.
    if (!isAtkPlayer) isAtkPlayer = knockPlayerWithin(kChargeReach);
    tween::shakeRotation(mainCamera()->object(), {.strength = Vec3(shakeStrenght)}, duration);
}

void JingYingCallBack::describe(Description<JingYingCallBack>& d) {
    OPERATIONS(d, JingYingZiBao);
}

void JingYingCallBack::JingYingZiBao() {
    blastPlayerNear(object());
    const Ref<SceneObject> effect = object().parent()->findChild("ExplosionRoundGreen 1");
    if (!effect) return;
    // The effect leaves the model's parent here, so a later blast finds none and does only its
    // damage.
    effect->setParent({});
    effect->show();
    effect->removeAfter(kEliteBlastSeconds);
}

void DieBoom::describe(Description<DieBoom>& d) {
    // Without the leading colons, the name would mean this class itself.
    d.extends<::DieBoom>();
}

}  // namespace ZiroruVirudSpace
