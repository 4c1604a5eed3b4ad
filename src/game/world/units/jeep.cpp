/*
 * Takes hits in BeAttack, which either provokes the mover or ends in death, and attacks in
 * FitPlayer, which the mover's tick calls.
 */
#include "game/world/units/jeep.h"

#include "game/core/audio_manager.h"
#include "game/util/facing.h"
#include "game/world/units/ground_mover.h"

namespace Modularity {

constexpr float kTurnSeconds = 0.4f;
constexpr int kGunChannel = 2;

void JiPuCarEnemyCtrl::describe(Description<JiPuCarEnemyCtrl>& d) {
    d.extends<ArmedVehicle>();
    SETTINGS(d, fitCtrl);
}

void JiPuCarEnemyCtrl::onCreate() {
    // The base finds groundPosMove, so it must run before the next line uses it.
    ArmedVehicle::onCreate();
    groundPosMove->SetJiPuCarDefacult(this);
}

void JiPuCarEnemyCtrl::BeAttack(int idamager) {
    if (!takeDamage(idamager)) return;
    // Runs before the death check, so that the last hit shows the destroyed stage too.
    EffectBroken();
    BloodShow();
    if (HP > 0) return groundPosMove->BeAttack();
    HP = 0;
    Die();
}

void JiPuCarEnemyCtrl::FitPlayer(float) {
    Tools::PosSwich::RotationAt(object(), groundPosMove->target, kTurnSeconds);
    if (!targetInBand()) return fitCtrl->hide();
    if (!isFitPlayer) start(fireBurst(fitCtrl));
    AudioManager::Instance().AudioPlayerEffect(SoundType::装甲车开炮, kGunChannel);
}

}  // namespace Modularity
