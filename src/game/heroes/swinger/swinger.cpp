#include "game/heroes/swinger/swinger.h"

#include "engine/animation/animator.h"
#include "engine/physics/character.h"
#include "engine/platform/input.h"
#include "game/core/game_manager.h"
#include "game/heroes/footing.h"
#include "game/heroes/riding.h"
#include "game/heroes/swinger/climb.h"
#include "game/util/facing.h"

namespace Modularity {
namespace {

constexpr float kAtEase = 2;  ///< The animator's "IdleType".
constexpr float kHighestStep = 0.3f;
constexpr float kWallJumpBack = 3;

constexpr float kTakeOffPhase = -6;
constexpr float kLastPhase = 8;
constexpr float kPhasePerSecond = 12;
constexpr float kPullPerPhase = -4;
constexpr float kStandingGap = 0.2f;  ///< Ground this near is stood on.
constexpr float kFallingGap = 2;      ///< Without ground this near, it no longer seems to run.
constexpr float kFallSpeed = 9;

}  // namespace

void SPROEEventCtrl::describe(Description<SPROEEventCtrl>& d) {
    d.extends<StickMover>();
    SETTINGS(d, speedUp, m_animator, freeClimb, upPos, downPos, m_gravity);
    SETTINGS(d, mainUI, handLeft, handRight, localPos, wallRayLength, walOffSet, targetPos);
    STATE(d, ym, isJump, isClimb, fitIndex, isCountinue, outPos, go, isFit, isWall);
    OPERATIONS(d, OnFitClick, OnJump, IsFlyOnclick, OnZhuSiBtnClick);
    OPERATIONS(d, OnFitStart, FitEnd, OnJumpStart, OnJumpEnd, IsFlyStart, FootAudioPlay);
}

void SPROEEventCtrl::onFirstRun() {
    takeStick();
    m_animator->setNumber("IdleType", kAtEase);
}

void SPROEEventCtrl::onFrame() {
    if (seated) return;
    IsOnGround();
    if (object().position().y < 0) object().setPosition(flat(object().position()));
    if (timeScale() > 0 && !ridesMech()) readKeys();
    if (!ridesMech()) ChooseForwardHasObj();
    m_animator->setFlag("Falling", !groundUnder(object().position(), kAllLayers, kFallingGap));
}

void SPROEEventCtrl::readKeys() {
    if (input().keyPressed("J")) OnFitClick();
    if (input().keyPressed("Space")) OnJump();
    if (input().keyPressed("K")) IsFlyOnclick();
}

// Running and falling

void SPROEEventCtrl::Move(Vec3 stick) {
    if (seated) return;
    if (ridesMech()) return walkMech(stick);
    if (m_animator->flag("Fit")) return;
    const bool isReleased = stick.x == 0 || stick.y == 0;
    if (isReleased && isClimb) {
        freeClimb->Tick(Vec2(0));
    } else if (isReleased) {
        m_animator->setNumber("Speed", 0);
    } else if (isClimb) {
        if (IsOnTop()) freeClimb->Tick(Vec2(stick));
        m_animator->setNumber("Speed", 1);
    } else if (isFreeToRun()) {
        run(stick);
    } else {
        return;
    }
    IsOnGround();
}

bool SPROEEventCtrl::isFreeToRun() const {
    return m_animator->number("Speed") >= 1 || m_animator->isIn("Base Layer.IdleBlend") ||
           m_animator->isIn("Base Layer.Jumping 0");
}

void SPROEEventCtrl::run(const Vec3& stick) {
    steer({stick.x, stick.y, 0}, 1);
    faceHeading();
    controller->move(m_Move * speed * speedUp * frameTime());
    refuseRiseOver(kHighestStep);
    m_animator->setNumber("Speed", 1);
}

/// The mech walks wherever the stick points, as the other heroes walk it, and its own walk follows the stick's gait.
void SPROEEventCtrl::walkMech(const Vec3& stick) {
    if (isClimb) leaveWall();
    const Gait gait = gaitOf(stick);
    showMechGait(gait);
    if (gait != kResting) run(stick);
    m_animator->setNumber("Speed", 0);  // Its own figure is hidden, and its steps would sound.
    IsOnGround();
}

void SPROEEventCtrl::IsOnGround() {
    if (isClimb) return;
    const float seconds = frameTime();
    const std::optional<Hit> ground = groundUnder(object().position());
    if (m_gravity < kLastPhase) {
        m_gravity += kPhasePerSecond * seconds;
        ym += m_gravity * seconds * kPullPerPhase;
        // The arc ignores colliders, so its way down has to stop at a roof by itself.
        const float rise = ym * seconds;
        object().moveAlongOwnAxes(kUp * (ground ? std::max(rise, -ground->distance) : rise));
        return;
    }
    if (ground && ground->distance > kStandingGap) object().moveAlongOwnAxes(-kUp * kFallSpeed * seconds);
    ym = 0;
}

void SPROEEventCtrl::RotationTo(Vec3 pos) {
    Tools::PosSwich::RotationAt(object(), pos);
}

// Jumping

void SPROEEventCtrl::OnJump() {
    if (GameManager::Instance().isFly || isJump || ridesMech()) return;
    if (isClimb) {
        leaveWall();
        object().moveBy(-object().forward() * kWallJumpBack);
    }
    calmAnimator();
    isJump = true;
    m_animator->setFlag("Jump", true);
}

void SPROEEventCtrl::OnJumpStart() {
    m_gravity = kTakeOffPhase;
    // A wall freezes an arc half-way, and what is left of it would spoil the jump off that wall.
    ym = 0;
}

void SPROEEventCtrl::OnJumpEnd() {
    m_animator->setFlag("Jump", false);
    isJump = false;
}

/// Whatever interrupts a clip must clear what that clip's last event would have, or the hero stays locked.
void SPROEEventCtrl::calmAnimator() {
    OnJumpEnd();
    m_animator->setFlag("Fit", false);
    m_animator->setWhole("FitIndex", 0);
    m_animator->setFlag("IsFlying", false);
}

// Fighting

void SPROEEventCtrl::OnFitClick() {
    // No blow can play on a wall, so nothing would end it there.
    if (GameManager::Instance().isFly || isClimb || ridesMech()) return;
    isFit = true;
    m_animator->setFlag("Fit", true);
    m_animator->setNumber("Speed", 0);
    m_animator->setWhole("FitIndex", 1);
}

void SPROEEventCtrl::OnFitStart(int blow) {
    fitIndex = blow;
    m_animator->setNumber("Speed", 0);
    m_animator->setFlag("Fit", true);
    m_animator->setWhole("FitIndex", 0);
}

void SPROEEventCtrl::FitEnd(int blow) {
    isFit = false;
    if (blow != fitIndex) return;
    m_animator->setFlag("Fit", false);
    fitIndex = 0;
}

}  // namespace Modularity
