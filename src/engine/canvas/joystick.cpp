/*
 * Turns one held pointer, or the movement keys while none is held, into a stick value. The press,
 * drag and release calls only record or drop the pointer. `onFrame` then reads that record, shapes
 * the value, moves the knob and raises `onValue`, so several moves within a frame count once.
 */
#include "engine/canvas/joystick.h"

#include "engine/canvas/hit_test.h"
#include "engine/canvas/interaction.h"
#include "engine/canvas/rect.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float kSmallestRadius = 0.00001f;
constexpr float kIdleAxis = 0.001f;  ///< Stands in for 0 beside an axis that is in use.

}  // namespace

void Joystick::describe(Description<Joystick>& d) {
    SETTINGS(d, radius, followsKeys, vertical, background, knob, onValue);
    STATE(d, deflection);
}

Vec2 Joystick::pointFor(Vec2 value) const {
    return object().toWorld({areaOf(object()).center() + value * radius, 0});
}

void Joystick::setConcealed(bool concealed) {
    if (background) background->setShown(!concealed);
}

void Joystick::onPointerDown(const Pointer& pointer) {
    // The first pointer keeps the stick until its own release; a second finger changes nothing.
    if (!pointer_) pointer_ = pointer;
}

void Joystick::onPointerUp(const Pointer& pointer) {
    if (pointer_ && pointer_->id == pointer.id) pointer_.reset();
}

void Joystick::onDrag(const Pointer& pointer) {
    if (pointer_ && pointer_->id == pointer.id) pointer_ = pointer;
}

void Joystick::onDisable() {
    pointer_.reset();
    deflection = {};
}

void Joystick::onFrame() {
    deflection = wantedValue();
    if (vertical) deflection.x = 0;
    if (length(deflection) > 1) deflection = normalized(deflection);
    // Applies when exactly one axis is 0: (1, 0) becomes (1, 0.001), while (0, 0) stays a released
    // stick.
    if (!vertical && (deflection.x == 0) != (deflection.y == 0)) deflection[deflection.x == 0 ? 0 : 1] = kIdleAxis;

    if (knob) knob->setLocalPosition({deflection * radius, 0});
    onValue(deflection);
}

Vec2 Joystick::wantedValue() const {
    if (pointer_) {
        // With a radius of 70, a pointer 35 pixels right of the middle gives 0.5. The lower bound
        // avoids dividing by a radius of 0.
        return (localPointOf(object(), pointer_->position) - areaOf(object()).center()) /
               std::max(radius, kSmallestRadius);
    }
    const bool keysCount = followsKeys && pointerInputOn() && !service<Interaction>().typing();
    return keysCount ? input().movementAxes() : Vec2(0);
}

}  // namespace engine
