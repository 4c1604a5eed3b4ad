#pragma once

// What the pointer would meet on the screen's canvases. None of it needs a window.

#include "engine/scene/scene_object.h"

namespace engine {

class Control;

/// Calls `visit` on each of an object's live components that is a `Listener`.
template <class Listener, class F>
void forEachListener(const SceneObject& object, F&& visit) {
    for (int i = 0; i < object.componentCount(); ++i) {
        Component& component = object.component(i);
        Listener* listener = component.live() ? dynamic_cast<Listener*>(&component) : nullptr;
        if (listener) guarded(component, [&] { visit(*listener); });
    }
}

template <class Listener>
bool hasListener(const SceneObject& object) {
    bool found = false;
    forEachListener<Listener>(object, [&](Listener&) { found = true; });
    return found;
}

/// The object itself, or the nearest above it, that has a live `Listener`.
template <class Listener>
Ref<SceneObject> nearestListening(Ref<SceneObject> object) {
    while (object && !hasListener<Listener>(*object)) object = object->parent();
    return object;
}

/// The screen point in the middle of an object's rectangle.
Vec2 centerOf(const SceneObject& object);

/// The topmost object that takes the pointer at a screen point; it may be a mere image.
Ref<SceneObject> topmostAt(Vec2 screenPoint);
/// The object that a press there would go to: the topmost one, or the nearest above it that listens.
Ref<SceneObject> controlAt(Vec2 screenPoint);

/// False while the scene has an object named "EventSystem" that is hidden. An ad can always be closed.
bool pointerInputOn();
/// Active, and neither it nor a group above it is switched off.
bool isUsable(const SceneObject& control);
/// Whether a press at its centre would reach it now: usable, on the screen and not covered.
bool isPressable(const SceneObject& control);
/// All the buttons, sliders and text inputs that are pressable.
List<Ref<Control>> pressableControls();

}  // namespace engine
