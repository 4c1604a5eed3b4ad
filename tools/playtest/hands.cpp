/*
 * Turns gestures into pointer and key events, and runs the frames in which the game reacts to
 * them. The fingers and the touched stick live in the shared `Hands` service, so a hold or a tilt
 * begun by one call lasts over later ones until something lifts it. `Finger` itself runs no frame;
 * the free functions do.
 */
#include "playtest/hands.h"

#include "engine/canvas/hit_test.h"
#include "engine/platform/input.h"
#include "playtest/controls.h"

namespace playtest {

void Finger::press(Vec2 point) {
    lift();
    point_ = point;
    down_ = true;
    input().pressPointer(id_, toWindowPoint(point_));
}

void Finger::moveTo(Vec2 point) {
    point_ = point;
    input().movePointer(id_, toWindowPoint(point_));
}

void Finger::lift() {
    // Clears the flag before it reports the release, so a second lift sends nothing and `press`
    // can call this unconditionally.
    if (std::exchange(down_, false)) input().releasePointer(id_, toWindowPoint(point_));
}

void press(Run& run, const SceneObject& control) {
    hands().tapping.press(centerOf(control));
    hands().tapping.lift();
    run.frame();
}

void hold(Run& run, const SceneObject& control) {
    hands().holding.press(centerOf(control));
    run.frame();
}

void release(Run& run) {
    hands().holding.lift();
    run.frame();
}

void drag(Run& run, Vec2 from, Vec2 offset, float seconds) {
    Finger& finger = hands().dragging;
    finger.press(from);
    run.frame();
    // A time that rounds to no frames still takes one step; otherwise the offset would be lost.
    const int steps = std::max(framesIn(seconds), 1);
    for (int i = 0; i < steps; ++i) {
        finger.moveBy(offset / static_cast<float>(steps));
        run.frame();
    }
    finger.lift();
    run.frame();
}

void setKey(Run& run, const std::string& name, bool down) {
    if (!isKeyName(name)) fault(fmt::format("no key is named '{}'", name));
    if (down) {
        input().pressKey(name);
    } else {
        input().releaseKey(name);
    }
    run.frame();
}

bool tiltStick(Run& run, Vec2 value) {
    if (value == Vec2(0)) {
        releaseStick(run);
        return true;
    }
    Hands& player = hands();
    // A stick that is at rest under the finger was hidden meanwhile, and has forgotten the press.
    if (!player.stick || !player.stick->live() || player.stick->value() == Vec2(0)) {
        player.stick = findStick();
        if (!player.stick) return false;
        player.steering.press(centerOf(player.stick->object()));
    }
    // A stick that is already held only gets this move, not a new press.
    player.steering.moveTo(player.stick->pointFor(value));
    run.frame();
    return true;
}

void releaseStick(Run& run) {
    hands().steering.lift();
    // Forgetting the stick makes the next tilt look for one and press again.
    hands().stick = {};
    run.frame();
}

}  // namespace playtest
