#pragma once

// Finds what a script wants to touch on the screen, and says why a player could not.

#include "playtest/rigging.h"

namespace engine {
class Joystick;
}

namespace playtest {

/// The first pressable object that a TARGET names, or that content binds to `Type.Operation` with that argument.
SceneObject& findControl(const std::string& control, const Argument& argument);

/// The movement stick, if one can be touched now.
Ref<Joystick> findStick();

/// A free spot on the largest surface that takes drags.
Vec2 findViewSurface();

}  // namespace playtest
