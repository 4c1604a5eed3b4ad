// What hits do to an EnemyCtrl.

#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "engine/physics/collider.h"
#include "game/core/audio_manager.h"
#include "game/modes/sniper/effects.h"
#include "game/modes/sniper/hud/hud.h"
#include "game/modes/sniper/zombies/kinds.h"

namespace GunsModeSpace {
namespace {

constexpr int kNormalReward = 5;
constexpr int kSpecialReward = 10;
constexpr int kBurstOdds = 3;  ///< One loud death in this many bursts the body.
constexpr float kGoreTime = 10;
constexpr float kCorpseTime = 2;
constexpr float kBossCorpseTime = 1.2f;
constexpr float kStaggerSpeed = 1.2f;
constexpr float kBurnTime = 2;

}  // namespace

void EnemyCtrl::BeAttack(int damage) {
    // Hits on a corpse stop here, or it would pay and be counted out again.
    if (blood <= 0) return;
    blood -= damage;
    if (blood > 0) return AudioManager::Instance().AudioPlayerEffect(SoundType::僵尸被击);

    hud().BroadCastMsg(enemyName + " is Down", fmt::format(" :{}", reward()), true);
    const bool bursts = randomInt(0, kBurstOdds) == 0;
    die(bursts);
    // The gore gets 10 seconds, while the body goes at once or within 2.
    releaseEffect(object().child(bursts ? "BloodBoneExplosionHuge" : "BloodExplosion"), kGoreTime);
}

// Pays and counts out like a loud death, but the body never bursts.
void EnemyCtrl::BeAttackNoAudio(int damage) {
    if (blood <= 0) return;
    blood -= damage;
    if (blood <= 0) die(false);
}

int EnemyCtrl::reward() const {
    return specialKindOf(*this) ? kSpecialReward : kNormalReward;
}

void EnemyCtrl::die(bool bursts) {
    GunLvCtrl& level = GunLvCtrl::Instance();
    level.coin += reward();
    // Mirrors announceArrival, so that each counter falls by what this zombie added to it.
    if (const SpecialKind* kind = specialKindOf(*this)) {
        kind->countOut();
    } else {
        --level.putongCount;
    }
    level.RemoveEnemy(object());

    object().child("Fire").hide();
    // The corpse may lie there for up to 2 seconds, and its capsule should not catch shots
    // meanwhile.
    object().get<CapsuleCollider>().setEnabled(false);
    animator_->play(fmt::format("ZombieDie{}", randomInt(0, 2)));
    // A boss keeps its body for 1.2 seconds even when the burst was drawn.
    if (bursts && !isBoos) return object().remove();
    object().removeAfter(isBoos ? kBossCorpseTime : kCorpseTime);
}

void EnemyCtrl::BeJiangZhi() {
    // A second stagger is refused while one runs, since the first to end would restore the speed
    // for both.
    if (blood > 0 && !isBoos && !isJiangzhi) start(JiangZhi());
}

Routine EnemyCtrl::JiangZhi() {
    // Keeps onFrame from putting the full speed back during the wait.
    isJiangzhi = true;
    agent_->speed = kStaggerSpeed;
    co_await wait(randomFloat(0.1f, 0.4f));
    agent_->speed = _speed * _speedTurns;
    isJiangzhi = false;
}

void EnemyCtrl::DaiZhi(float seconds) {
    isDaiZhi = true;
    daiZhiTime = seconds;
    // The timer also stands still during the daze, so this delay comes on top: at 4 seconds, a
    // daze of 3 leaves 1, and more than 4 are still needed afterwards.
    attackTimer -= seconds;
    // Drawn, so that a dazed crowd does not sway in step.
    const float fade = randomFloat(0.1f, 0.5f);
    animator_->crossFade("idle", fade, randomFloat(0.1f, 0.5f));
    agent_->setEnabled(false);
}

void EnemyCtrl::onParticleHit(SceneObject& emitter) {
    BeAttack(1);
    if (emitter.name() != "Fire") return;
    object().child("Fire").show();
    start(HideFire());
}

Routine EnemyCtrl::HideFire() {
    // Only the first hit finds true and starts the clock. With hits at 0 and 1.5 seconds, the
    // flames go out at 2.
    if (!std::exchange(isFiring, false)) co_return;
    co_await wait(kBurnTime);
    object().child("Fire").hide();
    isFiring = true;
}

}  // namespace GunsModeSpace
