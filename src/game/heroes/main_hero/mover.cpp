#include "game/heroes/main_hero/mover.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/canvas/joystick.h"
#include "engine/physics/body.h"
#include "engine/physics/casts.h"
#include "engine/physics/character.h"
#include "engine/tween/tween.h"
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
constexpr float kHopHeight = 1;
constexpr float kHopSeconds = 0.2f;
constexpr float kGlideLookAhead = 100;
constexpr float kForwardShareWithoutView = 0.4f;

/// The animator's "MoveDir": degrees from straight ahead.
float strideDirection(const Vec3& stick) {
    if (stick.y < -0.2f) return -180;
    return stick.y > 0.8f && std::abs(stick.x) < 0.6f ? 0 : stick.x * 90;
}

}  // namespace

void PlayerMove::describe(Description<PlayerMove>& d) {
    SETTINGS(d, joystick, speed, speedDefcult, glodingSpeed, m_gravity, gp, targetPos, playerEvent, freeY);
    STATE(d, playerAnim, isFly, isGloding, fallDown, flayY, playTime, vS, m_Move, fallDownAnim, isShiPin, isTongJi);
    OPERATIONS(d, MoveFly, OnFitFlyClick, IsFire, OffFire);
}

void PlayerMove::onEnable() {
    GameManager::Instance().player = object();
}

void PlayerMove::onFirstRun() {
    playerAnim = object().findBelow<Animator>();
    AudioManager::Instance().PlayBgAudio(SoundType::BG);
    GameManager::Instance().player = object();
    controller = object().get<Character>();
    m_rigidbody = object().get<Body>();
    if (const Ref<Camera> camera = mainCamera()) m_Camera = camera->object();
    joystick->onValue.listen(*this, [this](Vec2 value) { Move({value, 0}); });
    m_rigidbody->gravity = false;
    m_rigidbody->frozen = Frozen::x | Frozen::z | Frozen::turning;
    start(LookAudio());
    start(PlayerCountTime());
}

void PlayerMove::onFrame() {
    FallDown();
    playerAnim->setFlag("Falling", fallDown);
}

void PlayerMove::Move(Vec3 stick) {
    if (fallDown) return;
    if (!controller->grounded() && !isFly) stick.z = -1;
    playerAnim->setNumber("MoveDir", strideDirection(stick));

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
    if (GameManager::Instance().isLayzer) object().findBelow<PlayerSkillCtrlBase>()->layzerTime = 0;
    vS = object().position().y;
    if (m_Camera) {
        headAlongView(stick);
    } else {
        m_Move = {stick.x, stick.z, stick.y * kForwardShareWithoutView};
    }

    playerAnim->setNumber("Speed", isFly ? kFlying : kRunning);
    if (isFly) {
        m_Move.y += flayY * kClimbFactor * speed * frameTime();
        playerAnim->setNumber("MoveDir", 0);
        playerAnim->setNumber("Lean", isGloding ? 1 : length(Vec2(stick)) / 2);
    }
    if (isGloding) m_Move = glodingSpeed * (m_CamForward + _cameraRight * stick.x + object().up() * stick.y);

    controller->move(m_Move * speed * speedDefcult * frameTime());
    if (isGloding) Tools::PosSwich::RotationAt(object(), object().position() + _cameraForward * kGlideLookAhead);
}

void PlayerMove::headAlongView(const Vec3& stick) {
    _cameraForward = m_Camera->forward();
    _cameraRight = m_Camera->right();
    m_CamForward = normalized(flat(_cameraForward));
    m_Move = _cameraRight * stick.x + m_CamForward * stick.y + kUp * stick.z;
    if (!GameManager::Instance().isLoackEnemy) object().faceAlong(flat(m_Move));
}

void PlayerMove::takeRestStep(const Vec3& stick) {
    m_Move = {stick.x, stick.z, stick.y};
    if (GameManager::Instance().isLayzer) object().setLocalAngles(object().localAngles() * Vec3(0, 1, 1));
    playerAnim->setNumber("Speed", kResting);
}

void PlayerMove::FallDown() {
    if (isFly) {
        suspendFall();
        fallDownAnim = true;
        return;
    }
    const std::optional<Hit> ground = castRay(object().position(), -kUp);
    if (!ground) return;
    if (ground->distance > kSnapHeight) {
        fall();
    } else {
        standOn(ground->point);
    }
}

void PlayerMove::suspendFall() {
    m_rigidbody->gravity = false;
    m_rigidbody->velocity = Vec3(0);
    fallDown = false;
}

void PlayerMove::fall() {
    m_rigidbody->gravity = true;
    m_rigidbody->push(-kUp * m_gravity);
    fallDown = true;

    // A rim that the ground ray misses can still catch the capsule. With the stick ignored, the hero would hang there.
    const Vec3 position = object().position();
    if (const auto rim = castSphere(position, controller->radius, -kUp, kSnapHeight - controller->radius)) {
        controller->move(normalized(flat(position - rim->point)) * kSlipSpeed * frameTime());
    }
}

void PlayerMove::standOn(const Vec3& ground) {
    suspendFall();
    object().setPosition(ground + kUp * kStandingHeight);
    if (!std::exchange(fallDownAnim, false)) return;
    playerAnim->trigger("JumpDown");
    IsFire();
}

void PlayerMove::MoveFly(float h) {
    const std::optional<Hit> ground = castRay(object().position(), -kUp, kUnlimited, layerBit(kFlightGroundLayer));
    if (ground && ground->distance < kLowestFlight) {
        logDebug("{}", ground->distance);
        h = std::max(h, 0.0f);
    }
    flayY = h;
}

void PlayerMove::OnFitFlyClick() {
    bool& flies = GameManager::Instance().isFly;
    flies = !flies;
    if (flies) tween::moveLocal(object(), tween::Axis::Y, object().localPosition().y + kHopHeight, kHopSeconds);
}

void PlayerMove::IsFire() {
    SceneObject& crack = object().child("FX_GroundCrack");
    crack.hide();
    crack.show();
}

}  // namespace BaseMonoManager::Player
