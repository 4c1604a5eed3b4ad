/*
 * Gives heroes their stick, camera and body. takeStick() sends joystick values to the derived
 * class's Move(), which calls steer() to turn them into the heading that faceHeading() uses.
 * takeBody() must run before suspendFall(), which needs its body.
 */
#include "game/heroes/stick_mover.h"

#include "engine/camera/camera.h"
#include "engine/canvas/joystick.h"
#include "engine/physics/body.h"
#include "engine/physics/character.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"

namespace {

constexpr float kHopHeight = 1;
constexpr float kHopSeconds = 0.2f;

}  // namespace

void StickMover::describe(Description<StickMover>& d) {
    SETTINGS(d, joystick, speed);
    STATE(d, m_Move, vS, seated);
}

void StickMover::takeStick() {
    GameManager::Instance().player = object();
    controller = object().get<Character>();
    if (const Ref<Camera> camera = mainCamera()) m_Cam = camera->object();
    joystick->onValue.listen(*this, [this](Vec2 value) { Move({value, 0}); });
}

void StickMover::steer(const Vec3& stick, float forwardShareWithoutView) {
    // The height before the step, against which refuseRiseOver() measures.
    vS = object().position().y;
    if (!m_Cam) {
        m_Move = {stick.x, stick.z, stick.y * forwardShareWithoutView};
        return;
    }
    _cameraForward = m_Cam->forward();
    _cameraRight = m_Cam->right();
    // Normalized after flattening, so a camera tilted 60 degrees down does not halve the pace.
    m_CamForward = normalized(flat(_cameraForward));
    m_Move = _cameraRight * stick.x + m_CamForward * stick.y + kUp * stick.z;
}

void StickMover::faceHeading() {
    if (m_Cam) object().faceAlong(flat(m_Move));
}

void StickMover::refuseRiseOver(float limit) {
    const Vec3 position = object().position();
    // With a limit of 0.5, a rise from 2 to 2.7 goes back to 2, not to 2.5.
    if (position.y - vS > limit) object().setPosition(withHeight(position, vS));
}

void AirborneMover::describe(Description<AirborneMover>& d) {
    d.extends<StickMover>();
    SETTINGS(d, isFly, targetPos, freeY);
    STATE(d, fallDown);
}

void AirborneMover::hop() {
    tween::moveLocal(object(), tween::Axis::Y, object().localPosition().y + kHopHeight, kHopSeconds);
}

// (0.5, -0.5) is backward whatever its x, (0.3, 0.9) gives 0 and (0.5, 0.5) gives 45.
float AirborneMover::strideDirection(const Vec3& stick) {
    if (stick.y < -0.2f) return kBackward;
    return stick.y > 0.8f && std::abs(stick.x) < 0.6f ? 0 : stick.x * 90;
}

void AirborneMover::takeBody() {
    m_rigidbody = object().get<Body>();
    m_rigidbody->gravity = false;
    // Leaves physics only the vertical.
    m_rigidbody->frozen = Frozen::x | Frozen::z | Frozen::turning;
}

void AirborneMover::suspendFall() {
    m_rigidbody->gravity = false;
    m_rigidbody->velocity = Vec3(0);
    fallDown = false;
}

void AirborneMover::levelPitch() {
    // Zeroes the pitch and keeps the other two angles.
    object().setLocalAngles(object().localAngles() * Vec3(0, 1, 1));
}
