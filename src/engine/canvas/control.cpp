/*
 * Holds what controls share: their settings, their look and their place in the roster, which key
 * presses and pressableControls go through.
 */
#include "engine/canvas/control.h"

#include "engine/platform/input.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace engine {

void Control::describe(Description<Control>& d) {
    SETTINGS(d, usable, key, showsKey);
    d.expects("a key such as F, Space or Escape", [](const Control& c) { return c.key.empty() || isKeyName(c.key); });
}

Control::Look Control::look() const {
    if (!usable) return Look::Disabled;
    if (held()) return Look::Pressed;
    return hovered_ ? Look::Hovered : Look::Normal;
}

void Control::onEnable() {
    roster<Control>().join(*this);
}

void Control::onDisable() {
    roster<Control>().leave(*this);
    // Pointer calls reach live components only, so an up or exit may be missed while it is off.
    // Old state would leave it pressed or hovered on its return.
    presses_ = 0;
    hovered_ = false;
}

}  // namespace engine
