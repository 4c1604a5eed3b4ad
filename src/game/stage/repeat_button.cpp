/*
 * Fires its event on a press and then at intervals while the button is held and usable.
 */
#include "game/stage/repeat_button.h"

#include "engine/canvas/hit_test.h"
#include "engine/scene/scene.h"

void RepeatButton::describe(Description<RepeatButton>& d) {
    d.extends<Control>();
    SETTINGS(d, period, delay, onRepeat);
}

void RepeatButton::onPointerDown(const Pointer& pointer) {
    Control::onPointerDown(pointer);
    // A routine from a quick earlier press may still be waiting; it would find the button held
    // again and fire beside the new one.
    stopRoutines();
    start(repeatWhileHeld());
}

Routine RepeatButton::repeatWhileHeld() {
    for (float pause = delay.value_or(period); held() && isUsable(object()); pause = period) {
        onRepeat();
        co_await wait(pause);
    }
}
