/*
 * Moves a hero from two sides: joystick values arrive in Move(), and each physics step runs the
 * ground check in FallDown(). They meet in shared flags. fallDown, set by the check, makes Move()
 * let go of the character controller while the stick is idle, and isFly, set by the flight
 * buttons, suspends the check. fallDownAnim carries the memory of a flight to the next touch-down,
 * which becomes a ground pound. playerType picks the animator adapter that shows the gait.
 */
#include "game/heroes/modular/mover.h"

#include "engine/animation/animator.h"
#include "engine/canvas/joystick.h"
#include "engine/physics/body.h"
#include "engine/physics/character.h"
#include "game/combat/damage.h"
#include "game/combat/skills/hero_skills.h"
#include "game/core/game_manager.h"
#include "game/heroes/footing.h"
#include "game/heroes/main_hero/events.h"
#include "game/heroes/modular/animator_adapters.h"
#include "game/heroes/modular/brute.h"
#include "game/heroes/modular/grab_reach.h"
#include "game/heroes/swinger/climb.h"
#include "game/services/ads_front.h"

namespace Modularity {
namespace {

constexpr float kFlightFactor = 2;
constexpr float kCruiseSwerveFactor = 2;

constexpr float kFlyerStraightSpeedUp = 3;
constexpr float kFlyerSidewaysSpeedUp = 1.5f;
constexpr int kBruteMovingLayer = 1;
constexpr int kBruteStandingLayer = 2;

constexpr float kLowestHeight = 0.2f;  ///< Anything lower is the street.
constexpr float kSnapHeight = 3;       ///< Ground further below than this is fallen to.
constexpr float kTooFastFall = 135;
constexpr float kCappedFall = 130;
constexpr float kPoundSeconds = 2;
constexpr float kInterstitialPeriod = 60;

/// The flyer's "Speed" parameter on foot, by gait, and in the air.
constexpr float kFlyerSpeeds[] = {-2, -1, 1};
constexpr float kFlyerFlying = 2;

}  // namespace

void PlayerMoveCtrl::describe(Description<PlayerMoveCtrl>& d) {
    d.extends<AirborneMover>();
    SETTINGS(d, playerType, speedUp, isFlyCruisesSpeed, falldownspeed, setPos, isClimbing);
    SETTINGS(d, m_gravity, flyHorMoveDepth, playerEvent);
    STATE(d, isFlyCruises, fallDownAnim, hitGo, isShiPin);
    OPERATIONS(d, OnFitFlyClick, OnCloseFlyClick, IsFire, OffFire, InsPos);
}

void PlayerMoveCtrl::onCreate() {
    // takeStick() listens to this joystick, so it has to be found first.
    joystick = findNamed("JoystickMove")->get<Joystick>();
}

void PlayerMoveCtrl::onFirstRun() {
    start(LookAudio());
    takeStick();
    takeBody();
}

void PlayerMoveCtrl::onFrame() {
    const Vec3 position = object().position();
    // A height of 0.1 or of -3 becomes 0, so the hero cannot sink through the street.
    if (position.y < kLowestHeight) object().setPosition(flat(position));
}

// Asks for an interstitial ad every 60 s, the first one 60 s after the start, for as long as the
// routine lives.
Routine PlayerMoveCtrl::LookAudio() {
    for (;;) {
        co_await wait(kInterstitialPeriod);
        isShiPin = false;
        Vexlo_ADS_GOOGLE::Instance().ADSInterstitialShow("无");
    }
}

void PlayerMoveCtrl::InsPos() {
    object().setPosition(randomEntry(setPos)->position());
}

// Moving

void PlayerMoveCtrl::Move(Vec3 stick) {
    if (seated) return;
    const GameManager& game = GameManager::Instance();
    // With the stick idle, a falling hero is left to its body and a riding one to the mech, so the
    // controller is switched off. The slightest deflection switches it on again.
    const bool isCarried = (fallDown || game.isdrive) && normalized(stick) == Vec3(0);
    controller->setEnabled(!isCarried);
    if (isCarried) return showGait(kResting, 0);

    if (game.gamePause) stick = Vec3(0);
    // x is sideways, y forward and z vertical. A cruise fixes y at 1, so it always counts as
    // moving, even with the stick released. Off the ground z is -1, which presses a walking hero
    // down: a stick of (0, 0.5) becomes (0, 0.5, -1).
    const Vec3 step{stick.x, isCruising() ? 1 : stick.y, controller->grounded() ? stick.z : -1};
    const bool moves = step.x != 0 || step.y != 0;
    if (moves) {
        takeMovingStep(step, stick.y, strideDirection(stick));
    } else {
        takeRestStep(step);
    }
    if (playerType == PlayerType::HULK) weighBruteLayers(moves);
}

void PlayerMoveCtrl::takeMovingStep(const Vec3& stick, float climb, float direction) {
    cutLaserShort();
    // Must precede the move: for the flyer it also sets speedUp, which the step is multiplied by.
    showGait(gaitOf(stick), direction);

    steer(stick);
    turnWithStep();
    // Replaces the heading from steer(), whose downward share would sink a flight, but needs the
    // camera directions that steer() has just stored.
    if (isFly) m_Move = flightHeading(stick, climb);

    if (isClimbing) {
        object().get<FreeClimb>().Tick(Vec2(stick));
    } else {
        controller->move(m_Move * speed * speedUp * frameTime());
    }
}

void PlayerMoveCtrl::takeRestStep(const Vec3& stick) {
    // With x and y at 0 only the vertical share remains, so the flyer's lean, taken from the flat
    // heading, goes back to 0.
    m_Move = {stick.x, stick.z, stick.y};
    if (isFly) levelPitch();
    showGait(kResting, 0);
}

// A climber or a rider keeps its facing. A cruise looks where the camera does, even while it
// swerves. With an enemy locked the heading is ignored, so that walking does not undo the turn
// towards the target.
void PlayerMoveCtrl::turnWithStep() {
    const GameManager& game = GameManager::Instance();
    if (isClimbing || game.isdrive) return;
    if (isCruising()) {
        object().faceAlong(m_CamForward);
    } else if (!game.isLoackEnemy) {
        faceHeading();
    }
}

// Plain flight at full stick gives a heading of length 2. A cruise at its default speed gives 2 *
// 2 * 1 = 4 ahead with the stick centred, up to 2 * 2 = 4 aside, and 2 * `climb` along the
// camera's up.
Vec3 PlayerMoveCtrl::flightHeading(const Vec3& stick, float climb) const {
    const Vec3 ahead = m_CamForward * stick.y;
    const Vec3 aside = _cameraRight * stick.x;
    if (!isFlyCruises) return kFlightFactor * (ahead + aside);
    return kFlightFactor * (isFlyCruisesSpeed * ahead + kCruiseSwerveFactor * aside + m_Cam->up() * climb);
}

// Moving ends the laser for the hero and for the mech, whichever of them has skills; a missing
// mech is skipped.
void PlayerMoveCtrl::cutLaserShort() const {
    GameManager& game = GameManager::Instance();
    game.isLayzer = false;
    for (const Ref<SceneObject> owner : {Ref(object()), game.IS}) {
        if (const auto skills = owner ? owner->find<PlayerSkillCtrlBase>() : nullptr) skills->layzerTime = 0;
    }
}

// Animating

void PlayerMoveCtrl::showGait(Gait gait, float direction) {
    ChangeAnim(static_cast<float>(gait), direction);
    showMechGait(gait);
    if (!ridesMech()) return;
    static constexpr const char* kRidingPrints[] = {"~~~~~~~~~", "DA1DA1", "DA1"};
    // Indexed by gait, so the array needs one entry for each Gait, in its order.
    logDebug("{}", kRidingPrints[gait]);
}

void PlayerMoveCtrl::ChangeAnim(float moveSpedd, float dir) {
    switch (playerType) {
        case PlayerType::HULK:
            return animateBrute(moveSpedd);
        case PlayerType::ZAVA:
            // Going backward counts as straight, so the flyer keeps its higher factor of 3 there.
            return animateFlyer(moveSpedd, dir == kBackward ? 0 : dir);
        case PlayerType::SPRITE:
            return object().get<SprieAnimCtrl>().SetAnim("Speed", moveSpedd);
    }
}

void PlayerMoveCtrl::animateBrute(float gait) const {
    // Its second gait is the one with a load.
    if (gait > 1) gait = object().get<HulkEventCtrl>().holdGameObject->HasGrabable ? 2 : 1;
    object().get<HulkAnimCtrl>().SetAnim("Speed", gait);
}

void PlayerMoveCtrl::animateFlyer(float gait, float direction) {
    // Although this method animates, it also sets the pace: 3 straight ahead, 1.5 at any other
    // angle.
    speedUp = direction == 0 ? kFlyerStraightSpeedUp : kFlyerSidewaysSpeedUp;
    ZAVAAnimCtrl& adapter = object().get<ZAVAAnimCtrl>();
    adapter.SetAnim("Speed",
                    isFly ? kFlyerFlying : kFlyerSpeeds[std::clamp<int>(roundToInt(gait), kResting, kRunning)]);
    adapter.SetAnim("MoveDir", isFly ? 0 : direction);
}

void PlayerMoveCtrl::weighBruteLayers(bool moving) const {
    HulkAnimCtrl& adapter = object().get<HulkAnimCtrl>();
    adapter.SetLayerWeight(kBruteMovingLayer, moving ? 1 : 0);
    adapter.SetLayerWeight(kBruteStandingLayer, moving ? 0 : 1);
}

// Falling and landing

void PlayerMoveCtrl::FallDown() {
    if (isFly) {
        // Repeated in each physics step of a flight, so no fall can build up.
        suspendFall();
        fallDownAnim = true;
        return;
    }
    // The building layer is masked out, so a roof is not taken for ground. If nothing is found,
    // the state stays as it was.
    const std::optional<Hit> ground = groundUnder(object().position(), ~layerBit(kBuildingLayer));
    if (!ground) return;
    if (ground->distance > kSnapHeight) return fall();

    // Ground 2 units below pulls the hero straight down to it; at 3.5 units it falls instead. The
    // origin is at the feet, so the hit point is the position.
    object().setPosition(ground->point);
    // The exchange below clears the memory of the flight even in the mech, so one flight brings
    // one pound at most.
    suspendFall();
    // A flyer that came down in the mech lands in its seat.
    if (std::exchange(fallDownAnim, false) && !ridesMech()) poundGround();
}

void PlayerMoveCtrl::fall() {
    fallDown = true;
    m_rigidbody->push(-kUp * static_cast<float>(falldownspeed));
    // The push is repeated each step and the speed adds up, so a fall faster than 135 is set back
    // to 130.
    if (m_rigidbody->velocity.y < -kTooFastFall) m_rigidbody->velocity = -kUp * kCappedFall;
}

void PlayerMoveCtrl::poundGround() {
    PlayerSkillCtrlBase& skills = object().get<PlayerSkillCtrlBase>();
    // Stays set for the 2 s of the pound, until IsFire() decides about it.
    skills.lockFit = true;
    hitGo = skills.FallDown();
    object().get<ZAVAAnimCtrl>().SetAnim("JumpDown");
    callLater(kPoundSeconds, [this] { IsFire(); });
}

void PlayerMoveCtrl::IsFire() {
    // Brings the shock to where the hero stands now, as it may have moved during the pound.
    if (hitGo) hitGo->setPosition(object().position());
    // Unlocks a hero on the ground; one that is falling again stays locked.
    object().get<PlayerSkillCtrlBase>().lockFit = fallDown;
}

}  // namespace Modularity
