/*
 * Moves a hero by the stick, along the ground or, in flight, along the camera's axes. Each frame
 * FallDown checks the ground and may set fallDown, during which Move does nothing. Two flight
 * flags are at work: FallDown reads the mover's own isFly, while the moving steps read the one in
 * GameManager, which OnFitFlyClick flips.
 */
#include "game/world/first_generation/hero/plain_mover.h"

#include "engine/physics/body.h"
#include "engine/physics/character.h"
#include "game/camera/orbit_camera.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/heroes/footing.h"
#include "game/heroes/main_hero/events.h"
#include "game/util/facing.h"

namespace Modularity {
namespace {

constexpr float kStandsWithin = 0.5f;
constexpr float kGreatestRise = 0.4f;  // In one step.

constexpr float kFlightPitch = 35;
constexpr float kFlightFactor = 2;
constexpr float kLevelFlightStick = 0.6f;
// Values of the camera's GetHorizontalAngle.
constexpr float kSinksBelow = -2.6f;
constexpr float kRisesAbove = -1.3f;

}  // namespace

void PlayerCtrl::describe(Description<PlayerCtrl>& d) {
    d.extends<AirborneMover>();
    SETTINGS(d, speedUp, m_gravity, playerEvent);
    OPERATIONS(d, OnFitFlyClick, IsFire, OffFire);
}

void PlayerCtrl::onEnable() {
    // The hero that was enabled last is the one that the rest of the game finds as the player.
    GameManager::Instance().player = object();
}

void PlayerCtrl::onFirstRun() {
    AudioManager::Instance().PlayBgAudio(SoundType::BG);
    takeStick();
    takeBody();
}

void PlayerCtrl::FallDown() {
    if (isFly) return suspendFall();
    const std::optional<Hit> ground = groundUnder(object().position());
    // With no ground found below, the falling state stays as it was.
    if (!ground) return;
    if (ground->distance <= kStandsWithin) return suspendFall();
    m_rigidbody->gravity = fallDown = true;
}

void PlayerCtrl::Move(Vec3 stick) {
    if (fallDown) return;
    // `stick.z` is the vertical part here: off the ground it becomes a downward pull of 1.
    if (!controller->grounded()) stick.z = -1;
    if (stick.x != 0 && stick.y != 0) return takeMovingStep(stick);
    // Reorders the stick into world axes, with height in the middle: (0, 1, -1) becomes (0, -1,
    // 1). No step is taken on this path.
    m_Move = {stick.x, stick.z, stick.y};
    if (GameManager::Instance().isFly) levelPitch();
}

void PlayerCtrl::takeMovingStep(const Vec3& stick) {
    steer(stick);
    if (!GameManager::Instance().isLoackEnemy) faceHeading();
    // Comes after the heading is set, because it keeps the yaw it finds and changes only the
    // pitch; it also replaces `m_Move` outright.
    if (GameManager::Instance().isFly) steerFlight(stick);
    controller->move(m_Move * speed * speedUp * frameTime());
    refuseRiseOver(kGreatestRise);
}

void PlayerCtrl::steerFlight(const Vec3& stick) {
    const Vec3 angles = object().localAngles();
    object().setLocalAngles({kFlightPitch, angles.y, angles.z});
    m_Move = kFlightFactor * (_cameraRight * stick.x + m_CamForward * stick.y + m_Cam->up() * climb(stick));
}

// An angle of -3 gives -1 and an angle of -1 gives 1. Between the two limits, as at -2, the result
// is `stick.z`, which Move has set to -1 if the controller is not grounded. With `freeY`, a
// sideways stick of 0.7 gives 0 before the camera is even asked.
float PlayerCtrl::climb(const Vec3& stick) const {
    if (freeY && std::abs(stick.x) > kLevelFlightStick) return 0;
    const float look = m_Cam->get<CameraFollow>().GetHorizontalAngle();
    if (look < kSinksBelow) return -1;
    return look > kRisesAbove ? 1 : stick.z;
}

void PlayerCtrl::OnFitFlyClick() {
    // A reference, so that the flip lands in GameManager itself. Only taking off adds the hop.
    bool& flies = GameManager::Instance().isFly;
    flies = !flies;
    if (flies) hop();
}

void PlayerCtrl::IsFire() {
    if (const Ref<SceneObject> target = GameManager::Instance().outPos) Tools::PosSwich::RotationAt(object(), target);
}

}  // namespace Modularity
