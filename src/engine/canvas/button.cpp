/*
 * Turns the pointer calls that Interaction sends into events that content can bind. HoldButton
 * compares held() before and after Control's count changes, so several pointers on it make one
 * press: onDown comes with the first and onUp with the last.
 */
#include "engine/canvas/button.h"

#include "engine/scene/scene.h"

namespace engine {

void Button::describe(Description<Button>& d) {
    d.extends<Control>();
    SETTINGS(d, onClick);
}

void Button::onPointerClick(const Pointer&) {
    onClick();
}

void HoldButton::describe(Description<HoldButton>& d) {
    d.extends<Control>();
    SETTINGS(d, onDown, onUp, onHeld, onEnter, onExit);
}

void HoldButton::onPointerDown(const Pointer& pointer) {
    const bool wasHeld = held();
    Control::onPointerDown(pointer);
    if (!wasHeld) onDown();
}

void HoldButton::onPointerUp(const Pointer& pointer) {
    const bool wasHeld = held();
    Control::onPointerUp(pointer);
    if (wasHeld && !held()) onUp();
}

void HoldButton::onPointerEnter(const Pointer& pointer) {
    Control::onPointerEnter(pointer);
    onEnter();
}

void HoldButton::onPointerExit(const Pointer& pointer) {
    Control::onPointerExit(pointer);
    onExit();
}

void HoldButton::onFrame() {
    if (held()) onHeld();
}

void HoldButton::onDisable() {
    // Read before Control::onDisable sets the count to zero. A pointer that lifts later finds
    // nothing held, so onUp is not repeated.
    const bool wasHeld = held();
    Control::onDisable();
    if (wasHeld) onUp();
}

void DragSurface::describe(Description<DragSurface>& d) {
    SETTINGS(d, onBegin, onMove, onEnd);
}

}  // namespace engine
