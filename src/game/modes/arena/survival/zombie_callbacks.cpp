/*
 * Answers the animation events of a zombie's model: a blast near the player, a roar that spawns
 * zombies, a shot, and a mark on a sniper mode zombie. The handlers keep no state between calls.
 * Effects are found by name on the model or beside it under its parent, so those names must match
 * the scene's objects.
 */
#include "game/modes/arena/survival/zombie_callbacks.h"

#include "game/core/audio_manager.h"
#include "game/modes/arena/arena_bullet.h"
#include "game/modes/arena/arena_controller.h"
#include "game/modes/arena/zombie_blasts.h"
#include "game/modes/sniper/effects.h"
#include "game/modes/sniper/level_controller.h"

namespace {

constexpr float kSpraySeconds = 0.6f;
constexpr float kShotSpeed = 0.7f;
constexpr float kShotSeconds = 5;
constexpr const char* kBuffMark = "SimpleZoneRed";

}  // namespace

void JingYingCallBack::describe(Description<JingYingCallBack>& d) {
    OPERATIONS(d, JingYingZiBao);
}

void JingYingCallBack::JingYingZiBao() {
    blastPlayerNear(object());
    object().child("SM_Chr_ZombieBoss_Slobber_01").hide();
    object().parent()->child("ExplosionRoundGreen 1").show();
}

void GrowalCallBack::describe(Description<GrowalCallBack>& d) {
    SETTINGS(d, enemyCount, paoXiaoInitEnemy, _go);
    OPERATIONS(d, OnPaoXiao);
}

void GrowalCallBack::OnPaoXiao() {
    // The point is drawn anew for each zombie, so several may share one.
    for (int i = 0; i < enemyCount; ++i) spawnZombie(*_go, *randomEntry(paoXiaoInitEnemy));
    // The original stays as the template, so each roar has its own short-lived spray.
    SceneObject& spray = clone(object().parent()->child("StormSpray"), object().parent());
    spray.show();
    spray.removeAfter(kSpraySeconds);
    AudioManager::Instance().AudioPlayerEffect(SoundType::呐喊);
}

void FarEnemyCtrl::describe(Description<FarEnemyCtrl>& d) {
    SETTINGS(d, bullect, bullectPos, buff);
    OPERATIONS(d, JingYingZiBao, OnBuff);
}

void FarEnemyCtrl::JingYingZiBao() {
    SceneObject& shot = clone(*bullect, bullectPos->position());
    // The shot is turned toward where the player stands at this moment.
    shot.face(GameManager::Instance().player->position());
    launchShot(shot, kShotSpeed);
    shot.removeAfter(kShotSeconds);
}

void FarEnemyCtrl::OnBuff() {
    const auto sniperMode = findInScene<GunsModeSpace::GunLvCtrl>();  // Not `Instance`, which would make one.
    if (!sniperMode) return;
    for (const Ref<SceneObject> zombie : sniperMode->_enemyList) {
        // Marks one zombie per call, the first in the list without a child of this name. Once all
        // have it, a call does nothing.
        if (zombie && !zombie->findChild(kBuffMark)) return GunsModeSpace::attachEffect(*buff, *zombie, kBuffMark);
    }
}
