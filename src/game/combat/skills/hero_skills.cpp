/*
 * Drives the hero's automatic fire and rockets. OnPutingFireOn() starts up to two endless
 * routines, one for gun bursts and one for city salvos, and both skip their work while the hero
 * rides the mech. The arena salvos are separate routines that run once per call. All rockets leave
 * from the points in rocletInfo.
 */
#include "game/combat/skills/hero_skills.h"

#include "game/combat/drones/modular_drone.h"
#include "game/combat/gun.h"
#include "game/combat/quarry.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"

namespace BaseMonoManager {
namespace {

constexpr float kPollInterval = 0.1f;
constexpr float kHoldInterval = 1;
constexpr float kGatlingBurstTime = 0.1f;
constexpr float kVolleyInterval = 0.2f;

bool ridesMech() {
    return GameManager::Instance().isdrive;
}

}  // namespace

void PlayerSkillCtrlBase::describe(Description<PlayerSkillCtrlBase>& d) {
    d.extends<SkillKit>();
    SETTINGS(d, isFiring, feidan, ROCKETCount, expore, isJiateLinFit, superPowerSkillInfo, nengliangdanSkillInfo,
             recoverSkillInfo, blackHoleSkillInfo, sperLayzerSkillInfo);
    STATE(d, target);
    OPERATIONS(d, OnPutingFireOn, MoveAudio, RocketStart, OnFeiDanSkill, RocketStart2, RocketStart3, OnGiftSuperPower,
               OnGiftAirburstBomb, InitSuperLayzerSkill, OnGiftRecower, InitDarkHole, InitDarkHole2, OnWuDiBtnClick,
               OnLayZerClick, OnFitGroundClick, FallDown);
}

void PlayerSkillCtrlBase::onFirstRun() {
    SkillKit::onFirstRun();
    OnPutingFireOn();
}

void PlayerSkillCtrlBase::onDisable() {
    SkillKit::onDisable();
    // An object switched off in mid-dash has the game-wide flag and its animation speed reset
    // here, without waiting for dash() to finish. If only the component is disabled, that is left
    // to dash().
    if (isDashing_ && !object().active()) endDash();
}

void PlayerSkillCtrlBase::MoveAudio() {
    AudioManager::Instance().AudioPlayerEffect(SoundType::移动脚步, 3);
}

WingmanDrone& PlayerSkillCtrlBase::makeDrone(const SceneObject& model, SceneObject& slot) {
    auto& drone =
        launchDrone<ComPanionPlaneBaseShotting>(model, rebortClass.rebortBornGroup, slot, rebortClass.fireList);
    drone.player = object();
    return drone;
}

void PlayerSkillCtrlBase::OnPutingFireOn() {
    if (!fireCo_.running()) fireCo_ = start(automaticFire());
    if (specialSkillType == SpecialSkillType::火箭弹 && !ridesMech()) RocketStart();
}

Routine PlayerSkillCtrlBase::automaticFire() {
    // A routine cut off during a burst leaves isFit set, and a new one would then never get past
    // the test below.
    isFit = false;
    for (;;) {
        if (!ridesMech() && !isFit) {
            // Set through both the hold and the burst. The hold looks again only once a second, so
            // fire can resume up to a second after its conditions are met; it tests the mech again
            // because the hero may board while waiting.
            isFit = true;
            while (lockFit || !isFiring || ridesMech()) co_await wait(kHoldInterval);
            co_await fireBurst();
            isFit = false;
        }
        co_await wait(kPollInterval);
    }
}

Routine PlayerSkillCtrlBase::fireBurst() {
    // Taken once per burst, so the whole burst keeps one aim even if the locked target changes.
    target = GameManager::Instance().outPos;
    projectileActor->aimAtTagged(target);
    if (normalSkillType == NormalSkillType::激光) {
        co_await fireLaserTriple();
    } else {
        fireGatling();
        // With the poll interval this makes a Gatling cycle of about 0.2 seconds, or some five
        // bursts a second.
        co_await wait(kGatlingBurstTime);
        projectileActor->FireEnd();
    }
}

void PlayerSkillCtrlBase::RocketStart() {
    if (!rocketCo.running()) rocketCo = start(rocketLoop());
}

Routine PlayerSkillCtrlBase::rocketLoop() {
    for (;;) {
        // The conditions are tested anew each round, so boarding the mech skips salvos without
        // ending the loop.
        if (!ridesMech() && specialSkillType == SpecialSkillType::火箭弹 && !isRocket) fireCitySalvo();
        co_await wait(rocletInfo.rocktFireTime);
        isRocket = false;
    }
}

void PlayerSkillCtrlBase::fireCitySalvo() {
    isRocket = true;
    const Ref<SceneObject> enemy = GameManager::Instance().outPos;
    // Without an armoured target this salvo is skipped, and the next try comes only after the full
    // interval.
    if (!isArmoured(enemy)) return;
    for (const Ref<SceneObject>& point : rocletInfo.rocketMovePosList) {
        // The enemy is captured by value, so these rockets keep their target when outPos moves on
        // to another.
        launchRocket(*rocletInfo.rocket, *point, Ease::QuarticIn, [enemy] { return enemy; });
    }
}

void PlayerSkillCtrlBase::RocketStart2() {
    start(arenaSalvo(quarry::oldestSurvivalZombie()));
}

void PlayerSkillCtrlBase::RocketStart3() {
    start(arenaSalvo(quarry::oldestVirudZombie()));
}

Routine PlayerSkillCtrlBase::arenaSalvo(Ref<SceneObject> enemy) {
    const List<Ref<SceneObject>>& points = rocletInfo.rocketMovePosList;
    // An empty list must be turned away here, as the count is the divisor below.
    if (!enemy || points.empty()) co_return;
    for (int fired = 0; fired < ROCKETCount; ++fired) {
        const int point = fired % points.count();
        // Waits before each new round of the points. With 7 rockets and 3 points, rockets 0 to 2
        // leave at once, 3 to 5 after 0.2 seconds and number 6 after 0.4, from the first point
        // again.
        if (point == 0 && fired > 0) co_await wait(kVolleyInterval);
        launchRocket(*feidan, *points[point], Ease::QuarticIn, [enemy] { return enemy; });
    }
}

}  // namespace BaseMonoManager
