/*
 * Moves the main hero and decides each frame whether it flies, stands or falls. onFrame runs the
 * ground check; while fallDown is set, Move ignores the stick, and otherwise it chooses between a
 * moving and a resting step. Flight is steered from outside through isFly, isGloding and MoveFly,
 * whose flayY the moving step turns into climb. onEnable puts the hero into GameManager, where
 * other code finds it.
 */
#include "game/heroes/main_hero/mover.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/casts.h"
#include "engine/physics/character.h"
#include "game/combat/skills/hero_skills.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/heroes/main_hero/events.h"
#include "game/util/facing.h"

namespace BaseMonoManager::Player {
namespace {

// The animator's "Speed".
constexpr float kResting = -2;
constexpr float kRunning = 1;
constexpr float kFlying = 2;

constexpr float kStandingHeight = 1.08f;
constexpr float kSnapHeight = 1.2f;  ///< Ground further below than this is fallen to.
constexpr float kSlipSpeed = 6;      ///< Off a rim.

constexpr int kFlightGroundLayer = 7;
constexpr float kLowestFlight = 2;
constexpr float kClimbFactor = 5;
constexpr float kGlideLookAhead = 100;

}  // namespace

void PlayerMove::describe(Description<PlayerMove>& d) {
    d.extends<AirborneMover>();
    d.field<&PlayerMove::m_Cam>("m_Camera", false);
    SETTINGS(d, speedDefcult, glodingSpeed, m_gravity, gp, playerEvent);
    STATE(d, playerAnim, isGloding, flayY, playTime, fallDownAnim, isShiPin, isTongJi);
    OPERATIONS(d, MoveFly, OnFitFlyClick, IsFire, OffFire);
}

void PlayerMove::onEnable() {
    GameManager::Instance().player = object();
}

void PlayerMove::onFirstRun() {
    playerAnim = object().findBelow<Animator>();
    AudioManager::Instance().PlayBgAudio(SoundType::BG);
    takeStick();
    takeBody();
    start(LookAudio());
    start(PlayerCountTime());
}

void PlayerMove::onFrame() {
    // The check comes first, so that the animator gets this frame's fallDown and not the last
    // one's.
    FallDown();
    playerAnim->setFlag("Falling", fallDown);
}

void PlayerMove::Move(Vec3 stick) {
    if (fallDown) return;
    if (GameManager::Instance().gamePause) stick = Vec3(0);
    // The stick's z is its vertical part, which takeRestStep puts into m_Move.y.
    if (!controller->grounded() && !isFly) stick.z = -1;
    playerAnim->setNumber("MoveDir", strideDirection(stick));

    // Flight and glide count as moving even with the stick centred, since climb and the forward
    // glide are applied only in takeMovingStep.
    const bool moves = (stick.x != 0 && stick.y != 0) || isGloding || isFly;
    if (moves) {
        takeMovingStep(stick);
    } else {
        takeRestStep(stick);
    }

    const GameManager& game = GameManager::Instance();
    if (game.isdrive) game.IS->get<Animator>().setWhole("Speed", moves ? 1 : 0);
}

void PlayerMove::takeMovingStep(const Vec3& stick) {
    // Moving cuts the super laser short.
    if (GameManager::Instance().isLayzer) object().findBelow<SkillKit>()->layzerTime = 0;
    steer(stick);
    if (!GameManager::Instance().isLoackEnemy) faceHeading();

    playerAnim->setNumber("Speed", isFly ? kFlying : kRunning);
    if (isFly) {
        m_Move.y += flayY * kClimbFactor * speed * frameTime();
        playerAnim->setNumber("MoveDir", 0);
        playerAnim->setNumber("Lean", isGloding ? 1 : length(Vec2(stick)) / 2);
    }
    // Replaces the steered move and the climb added above, so it must come after them. With the
    // stick centred the glide still goes forward.
    if (isGloding) m_Move = glodingSpeed * (m_CamForward + _cameraRight * stick.x + object().up() * stick.y);

    controller->move(m_Move * speed * speedDefcult * frameTime());
    if (isGloding) Tools::PosSwich::RotationAt(object(), object().position() + _cameraForward * kGlideLookAhead);
}

void PlayerMove::takeRestStep(const Vec3& stick) {
    m_Move = {stick.x, stick.z, stick.y};
    if (GameManager::Instance().isLayzer) levelPitch();
    playerAnim->setNumber("Speed", kResting);
}

void PlayerMove::FallDown() {
    if (isFly) {
        suspendFall();
        // Arms the landing: the first standOn after a flight plays it, while a plain fall ends
        // without.
        fallDownAnim = true;
        return;
    }
    const std::optional<Hit> ground = castRay(object().position(), -kUp);
    if (!ground) return;
    // The hero's origin stands 1.08 above the ground. Ground 1.15 below pulls it down by 0.07, so
    // a small dip does not start a fall; ground 1.3 below does.
    if (ground->distance > kSnapHeight) {
        fall();
    } else {
        standOn(ground->point);
    }
}

void PlayerMove::fall() {
    m_rigidbody->gravity = true;
    m_rigidbody->push(-kUp * m_gravity);
    fallDown = true;

    // A rim that the ground ray misses can still catch the capsule. With the stick ignored, the hero would hang there.
    const Vec3 position = object().position();
    // The sphere's centre travels 1.2 less the radius, so its underside reaches 1.2 down, the same
    // depth at which the ray check starts a fall.
    if (const auto rim = castSphere(position, controller->radius, -kUp, kSnapHeight - controller->radius)) {
        controller->move(normalized(flat(position - rim->point)) * kSlipSpeed * frameTime());
    }
}

void PlayerMove::standOn(const Vec3& ground) {
    suspendFall();
    object().setPosition(ground + kUp * kStandingHeight);
    // The exchange reads and clears the flag at once, so the landing plays a single time per
    // flight.
    if (!std::exchange(fallDownAnim, false)) return;
    playerAnim->trigger("JumpDown");
    IsFire();
}

void PlayerMove::MoveFly(float h) {
    const std::optional<Hit> ground = castRay(object().position(), -kUp, kUnlimited, layerBit(kFlightGroundLayer));
    if (ground && ground->distance < kLowestFlight) {
        logDebug("{}", ground->distance);
        // Close to the flight ground sinking is cancelled but climbing still works: -3 becomes 0,
        // while 2 stays 2.
        h = std::max(h, 0.0f);
    }
    flayY = h;
}

void PlayerMove::OnFitFlyClick() {
    bool& flies = GameManager::Instance().isFly;
    flies = !flies;
    if (flies) hop();
}

void PlayerMove::IsFire() {
    SceneObject& crack = object().child("FX_GroundCrack");
    // Hiding first lets the effect start again when the last crack is still shown.
    crack.hide();
    crack.show();
}

}  // namespace BaseMonoManager::Player
