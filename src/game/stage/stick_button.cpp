/*
 * Passes a button's press on to a joystick as if a pointer had gone down on it and dragged to the
 * place for the value, and the release as the end of that drag.
 */
#include "game/stage/stick_button.h"

#include "engine/canvas/hit_test.h"
#include "engine/canvas/joystick.h"
#include "engine/scene/scene.h"

namespace {

constexpr int kStandInPointer = -2;

}  // namespace

void StickButton::describe(Description<StickButton>& d) {
    d.extends<Control>();
    SETTINGS(d, stick, value);
}

template <class Listener>
void StickButton::tellStick(void (Listener::*call)(const Pointer&)) const {
    // The same id goes with the press, the drag and the release, so that they read as one
    // pointer's.
    const Pointer pointer{.id = kStandInPointer, .position = stick->pointFor(value)};
    forEachListener<Listener>(stick->object(), [&](Listener& listener) { (listener.*call)(pointer); });
}

void StickButton::onPointerDown(const Pointer& pointer) {
    Control::onPointerDown(pointer);
    tellStick(&PressListener::onPointerDown);
    tellStick(&DragListener::onDragBegin);
    tellStick(&DragListener::onDrag);
    stick->onValue(value);  // A tap may be over before the stick's own next report.
}

void StickButton::onPointerUp(const Pointer& pointer) {
    Control::onPointerUp(pointer);
    // The button may still be held in another way, and then the stick stays dragged until the last
    // hold ends.
    if (held()) return;
    tellStick(&PressListener::onPointerUp);
    tellStick(&DragListener::onDragEnd);
}
