/*
 * Runs the player from two drivers: the joystick's callback calls Move, and the FitEnemy routine
 * loops through choosing a target, aiming and shooting. They meet in `lockLook`: while a target is
 * held, walking no longer decides the facing. Both check `hp`, so a dead player neither walks nor
 * shoots until Restart refills it. Derived classes supply range, pace, the shot and the counting
 * of deaths.
 */
#include "game/modes/arena/arena_player.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/canvas/joystick.h"
#include "engine/physics/character.h"
#include "game/combat/gun.h"
#include "game/core/game_manager.h"
#include "game/util/facing.h"

namespace {

constexpr float kStrafeFrom = 0.4f;  ///< The stick's sideways deflection.
constexpr float kDeadSeconds = 2;
constexpr float kHealPeriod = 0.2f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kSettleSeconds = 0.3f;   ///< After the first shot at a target.
constexpr float kIdleCycleCount = 0.3f;  ///< Added to `attackTime`; past 1 the gun is lowered.

}  // namespace

void ArenaPlayer::describe(Description<ArenaPlayer>& d) {
    SETTINGS(d, joystick, anim, fire, speedMove, defcultHP, hp, speedDefcult, isFire);
    STATE(d, speedLv, dieNumbs, isFire2, fireCtrlAnim, enemy, lockLook, attackTime, m_Move);
    OPERATIONS(d, PrepareMove, BeAttack, RecoverHP, RecoverPlayerHP, Restart);
    d.expects("a full health above 0", [](const ArenaPlayer& player) { return player.defcultHP > 0; });
}

ArenaPlayer& ArenaPlayer::current() {
    return GameManager::Instance().player->get<ArenaPlayer>();
}

SceneObject& ArenaPlayer::model() const {
    return object().child("Player_2017");
}

void ArenaPlayer::onCreate() {
    // current() dereferences this, so it can be used only after this has run.
    GameManager::Instance().player = object();
}

void ArenaPlayer::onFirstRun() {
    controller = object().get<Character>();
    m_Camera = mainCamera()->object();
    joystick->onValue.listen(*this, [this](Vec2 value) { Move({value, 0}); });
    start(FitEnemy());
}

// Moving

void ArenaPlayer::Move(Vec3 v) {
    // A dead player is treated like a released stick and falls through to the idle pose.
    if (hp > 0 && v != Vec3(0)) {
        walk(v);
        return showStride(v);
    }
    anim->setNumber("Speed", -2);
    anim->setNumber("MoveDir", 0);
    placeModelAt("PosLeft");
}

void ArenaPlayer::walk(Vec3 v) {
    // Normalized after flattening, since a camera tilted down by 60 degrees would otherwise halve
    // the forward speed.
    m_CamForward = normalized(flat(m_Camera->forward()));
    m_Move = m_Camera->right() * v.x + m_CamForward * v.y;
    if (!lockLook) object().faceAlong(flat(m_Move));
    // At full deflection during a break, a frame of 0.02 seconds moves it 5 * 2 * 0.02 = 0.2
    // units, if no pickup changes the speed.
    controller->move(m_Move * speedMove * speedLv * speedDefcult * frameTime());
}

// Walking backward overrides the sideways direction, though the model still changes sides. Below
// the strafe threshold it stays at its last marker.
void ArenaPlayer::showStride(Vec3 v) {
    float direction = 0;
    if (std::abs(v.x) >= kStrafeFrom) {
        direction = v.x > 0 ? 90 : -90;
        placeModelAt(v.x > 0 ? "PosRight" : "PosLeft");
    }
    anim->setNumber("Speed", 1);
    anim->setNumber("MoveDir", v.y < backwardBelow() ? -180 : direction);
}

void ArenaPlayer::placeModelAt(std::string_view marker) {
    model().setPosition(findNamed(marker)->position());
}

void ArenaPlayer::PrepareMove(bool isStart) {
    speedLv = isStart ? 2 : 1;
    anim->setFlag("IsFly", isStart);
}

// Health

void ArenaPlayer::BeAttack(int beattack) {
    // Hits on a dead player must end here, or each would cost another life and schedule another
    // Restart.
    if (hp <= 0) return;
    hp = std::max(hp - beattack, 0);
    if (hp > 0) return;
    dieNumbs = std::min(dieNumbs + 1, kLives);
    countDeath();
    anim->setFlag("Die", true);
    callLater(kDeadSeconds, [this] { Restart(); });
}

void ArenaPlayer::Restart() {
    RecoverHP();
    anim->setFlag("Die", false);
}

Routine ArenaPlayer::RecoverPlayerHP() {
    // The amount is fixed at the start: 3 missing points take three waits of 0.2 seconds, and
    // damage taken meanwhile is not made up.
    for (int missing = defcultHP - hp; missing > 0; --missing) {
        co_await wait(kHealPeriod);
        ++hp;
    }
}

// Automatic fire

Routine ArenaPlayer::FitEnemy() {
    for (;;) {
        fire->setShown(isFire2);
        if (fireCtrlAnim) anim->setFlag("IsFit", isFire2);
        enemy = nearestZombie();
        if (!enemy || hp <= 0) {
            standDown();
        } else if (engageTarget()) {
            // `lockLook` is still false only for a newly taken target, whose first shot has just
            // been fired. Later shots skip this extra wait.
            if (!lockLook) co_await wait(kSettleSeconds);
            attackTime = 0;
            lockLook = true;
        }
        co_await wait(firePause());
    }
}

Ref<SceneObject> ArenaPlayer::nearestZombie() const {
    Ref<SceneObject> nearest;
    float least = std::numeric_limits<float>::infinity();
    for (const Ref<SceneObject> zombie : GameManager::Instance().enemyList) {
        // A null entry gets the current least distance and so fails the next test, as does a tie,
        // which leaves the earlier zombie chosen.
        const float away = zombie ? object().distanceTo(*zombie) : least;
        if (away >= least) continue;
        least = away;
        nearest = zombie;
    }
    return nearest;
}

Vec3 ArenaPlayer::aimPoint(const SceneObject& target) const {
    return target.position();
}

bool ArenaPlayer::engageTarget() {
    Tools::PosSwich::RotationAt(model(), aimPoint(*enemy));
    // A target out of range is dropped at once, without the countdown in standDown.
    if (object().distanceTo(*enemy) > attackRange()) {
        enemy = nullptr;
        releaseTarget();
        return false;
    }
    Tools::PosSwich::RotationAt(object(), enemy, kTurnSeconds);
    setAiming(true);
    shoot(*enemy);
    return true;
}

void ArenaPlayer::standDown() {
    if (hp > 0) {
        // After a shot the count restarts at 0 and goes 0.3, 0.6, 0.9, 1.2, so the fourth cycle
        // without a target lowers the gun. A dead player skips the countdown.
        attackTime += kIdleCycleCount;
        if (attackTime <= 1) return;
    }
    // The shots do not come from this gun, so a player may do without it.
    if (const auto gun = object().findBelow<projectileActor>()) gun->FireEnd();
    releaseTarget();
}

void ArenaPlayer::releaseTarget() {
    setAiming(false);
    lockLook = false;
}

void ArenaPlayer::setAiming(bool aiming) {
    // While the switch owns the pose, FitEnemy sets this flag instead.
    if (!fireCtrlAnim) anim->setFlag("IsFit", aiming);
}
