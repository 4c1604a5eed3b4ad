/*
 * Sets a zombie up and decides in each frame what it may do. Enabling it enters it with the level,
 * gives it a marker, counts it by kind and draws its look and speed. A frame then goes through
 * fixed stages: target, marker, daze, death, and last either the final boss's own control or the
 * common fight. An earlier stage that returns keeps the later ones from moving the agent.
 */
#include "game/modes/sniper/zombies/zombie.h"

#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "engine/navigation/obstacle.h"
#include "game/modes/sniper/hud/hud.h"
#include "game/modes/sniper/hud/marker.h"
#include "game/modes/sniper/zombies/kinds.h"
#include "game/ui/widgets.h"

namespace GunsModeSpace {
namespace {

constexpr float kSpeedSpread = 0.2f;
constexpr float kIdleVariantPeriod = 10;
constexpr float kIdleVariantStep = 0.5f;

}  // namespace

void EnemyCtrl::describe(Description<EnemyCtrl>& d) {
    SETTINGS(d, enemyName, enemySprite, blood, atkDamage, forwardDis, walkDefcultSpeed, runDefcultSpeed, defcultSpeed,
             farAtkTime, dis, skin, equment, idelCount, enemyType, isCrow, isJianJiao, isFarAtkEnemy, isTanKe, isBoom,
             isBoos, isFinallyBoos, isEqument, iBoos, coinSprite, isCtrlShow, isShow, isShowAREA, bossSkillice);
    STATE(d, moveTarget, isInLens, xifuUI, defcultHP, _speed, _speedTurns, attackPlayer, moveTime, attackTimer,
          _jianjiaoDX, isDaiZhi, daiZhiTime, isJiangzhi, isFiring, moveForward, nextAtkTime, bompMaxTime, isSkill);
    OPERATIONS(d, BeAttack, BeAttackNoAudio, BeJiangZhi, DaiZhi);
    d.expects("two pieces of equipment to choose from",
              [](const EnemyCtrl& zombie) { return !zombie.isEqument || zombie.equment.count() >= 2; });
}

void EnemyCtrl::onCreate() {
    agent_ = object().get<Agent>();
    obstacle_ = object().get<Obstacle>();
    animator_ = object().findBelow<Animator>();
}

void EnemyCtrl::onEnable() {
    // Starts full, so the first attack comes as soon as the target is in reach, not 5 seconds
    // later.
    attackTimer = kAttackPeriod;
    // The health that the marker's share is measured against; as a float it keeps 50 of 100 at 0.5
    // instead of 0.
    defcultHP = static_cast<float>(blood);
    GunLvCtrl::Instance().AddEnemy(object());
    createMarker();
    announceArrival();
    chooseLookAndGait();
    SetAnimIdle();
    callRepeatedly(kIdleVariantPeriod, kIdleVariantPeriod, [this] { SetAnimIdle(); });
}

void EnemyCtrl::createMarker() {
    SceneObject& markers = zombieMarkers();
    xifuUI = clone(markers.child(0), markers);
    xifuUI->setName(markerNameOf(object()));
    Image& picture = imageAt(*xifuUI, "Image");
    picture.sprite = enemySprite;
    picture.useNativeSize();
}

void EnemyCtrl::announceArrival() const {
    // EnemyCtrl::die asks the same question to count the zombie out, so what specialKindOf goes by
    // must not change during its life.
    if (const SpecialKind* kind = specialKindOf(*this)) {
        kind->countIn();
        hud().BroadCastMsg(enemyName, "is Appear", false);
    } else {
        ++GunLvCtrl::Instance().putongCount;
    }
}

void EnemyCtrl::chooseLookAndGait() {
    if (isEqument) equment[randomInt(0, 2)]->show();
    runs_ = isBoos || randomInt(0, 2) == 1;
    if (!isBoos) {
        if (!skin.empty()) randomEntry(skin)->show();
        defcultSpeed = runs_ ? runDefcultSpeed : walkDefcultSpeed;
    }
    if (runs_) animator_->play("zombieRun");
    // A speed of 4 becomes something from 3.2 to 4.8, which keeps a crowd from moving as one.
    _speed = defcultSpeed * randomFloat(1 - kSpeedSpread, 1 + kSpeedSpread);
    agent_->speed = _speed * _speedTurns;
}

void EnemyCtrl::SetAnimIdle() {
    // The upper bound is left out: with an idelCount of 3 the animator gets 0, 0.5 or 1.
    animator_->setNumber("IdelType", kIdleVariantStep * static_cast<float>(randomInt(0, idelCount)));
}

void EnemyCtrl::onFrame() {
    if (!moveTarget) moveTarget = GunLvCtrl::Instance().jane;
    XiFuUICtrl();  // Even in a daze, since the view may move.
    if (sitOutDaze()) return;
    if (blood <= 0) return agent_->setEnabled(false);
    if (isFinallyBoos) return FinaleBoosCtrl();

    // JiangZhi has set a slow speed on the agent, which this would overwrite in the next frame.
    if (!isJiangzhi) {
        _speedTurns = 1;
        agent_->speed = _speed;
    }
    fight();
}

void EnemyCtrl::XiFuUICtrl() {
    if (xifuUI) isInLens = placeMarker(*xifuUI, object(), static_cast<float>(blood) / defcultHP, dis);
}

/// False once there is no daze left.
bool EnemyCtrl::sitOutDaze() {
    if (!isDaiZhi) return false;
    // Tested before the time is taken off: 0.05 seconds at 0.02 a frame give three dazed frames,
    // and the fourth ends it. The agent stays off until walkTo.
    isDaiZhi = daiZhiTime >= 0;
    if (isDaiZhi) daiZhiTime -= frameTime();
    object().child("MagicFieldYellow").setShown(isDaiZhi);
    return isDaiZhi;
}

}  // namespace GunsModeSpace
