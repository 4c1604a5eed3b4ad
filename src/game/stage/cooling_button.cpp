/*
 * Passes a click on to Button, then starts the cool-down.
 */
#include "game/stage/cooling_button.h"

#include "engine/scene/scene.h"
#include "game/ui/cool_down.h"

namespace {

constexpr float kStepSeconds = 0.05f;

}  // namespace

void CoolingButton::describe(Description<CoolingButton>& d) {
    d.extends<Button>();
    SETTINGS(d, seconds);
}

void CoolingButton::onPointerClick(const Pointer& pointer) {
    // A click dropped here starts no second cool-down either.
    if (!usable) return;
    Button::onPointerClick(pointer);
    // The default 5 s makes 5 / 0.05 = 100 steps.
    start(coolDown(*this, roundToInt(seconds / kStepSeconds), kStepSeconds));
}
