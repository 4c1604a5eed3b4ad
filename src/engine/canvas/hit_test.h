#pragma once

// What the pointer would meet on the screen's canvases. None of it needs a window.

#include "engine/scene/component.h"

namespace engine {

class Control;

/// The screen point in the middle of an object's rectangle.
Vec2 centerOf(const SceneObject& object);

/// The topmost object that takes the pointer at a screen point; it may be a mere image.
Ref<SceneObject> topmostAt(Vec2 screenPoint);
/// The object that a press there would go to: the topmost one, or the nearest above it that listens.
Ref<SceneObject> controlAt(Vec2 screenPoint);

/// False while the scene has an object named "EventSystem" that is hidden.
bool pointerInputOn();
/// Active, and neither it nor a group above it is switched off.
bool isUsable(const SceneObject& control);
/// Whether a press at its centre would reach it now: usable, on the screen and not covered.
bool isPressable(const SceneObject& control);
/// All the buttons, sliders and text inputs that are pressable.
List<Ref<Control>> pressableControls();

}  // namespace engine
