/*
 * Keeps which buttons are held as four flags, set by OnPointDown() and cleared by OnPointUP() and
 * OnPointExit(). onFrame() moves the pedal and steering values toward what the flags ask.
 */
#include "game/world/traffic/drive_buttons.h"

#include "engine/scene/scene.h"

namespace {

enum ButtonId { kBack = 1, kAhead, kSteerRight, kSteerLeft };

constexpr float kReleaseKick = 0.4f;  ///< A released pedal pushes back for an instant.
constexpr float kPedalReturn = 5;     ///< Per second; a held button moves its value by 1.

}  // namespace

void PhoneCtrl::describe(Description<PhoneCtrl>& d) {
    STATE(d, horizontalInput, verticalInput, left, right, up, down);
    OPERATIONS(d, OnPointDown, OnPointUP, OnPointExit);
}

void PhoneCtrl::OnPointDown(int id) {
    if (id == kBack || id == kAhead) {
        left = id == kBack;
        right = !left;
    } else if (id == kSteerRight || id == kSteerLeft) {
        up = id == kSteerRight;
        down = !up;
    }
}

void PhoneCtrl::OnPointUP(int id) {
    // Letting go makes the pedal jump to the opposite side: ahead at 0.8 becomes -0.4, and
    // onFrame() brings that to 0 in 0.08 seconds. OnPointExit() alone skips the jump.
    if (id == kBack) horizontalInput = kReleaseKick;
    if (id == kAhead) horizontalInput = -kReleaseKick;
    OnPointExit(id);
}

void PhoneCtrl::OnPointExit(int id) {
    if (id == kBack) left = false;
    if (id == kAhead) right = false;
    if (id == kSteerRight) up = false;
    if (id == kSteerLeft) down = false;
}

void PhoneCtrl::onFrame() {
    const float step = frameTime();
    horizontalInput = left || right ? stepToward(horizontalInput, left ? -1.0f : 1.0f, step)
                                    : stepToward(horizontalInput, 0.0f, kPedalReturn * step);
    // Steering drops straight to 0 on release, unlike the pedal.
    verticalInput = up || down ? stepToward(verticalInput, up ? 1.0f : -1.0f, step) : 0;
}
