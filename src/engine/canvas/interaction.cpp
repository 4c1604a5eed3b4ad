/*
 * Turns each frame's pointer, wheel and key input into listener calls on objects. Every pointer
 * has a Gesture, which remembers from press to release who gets the up, the click and the drag, so
 * that these calls stay paired even when the pointer has moved elsewhere. Hit tests choose the
 * receivers, and abandon closes a gesture however it ends.
 */
#include "engine/canvas/interaction.h"

#include "engine/camera/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/hit_test.h"
#include "engine/canvas/text_input.h"
#include "engine/physics/casts.h"
#include "engine/platform/input.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 6;  ///< Pixels that a press may wander and still be no drag.
constexpr int kKeyPointer = -1;      ///< The id of the pointer that a key stands in for.

template <class Listener>
void tell(Ref<SceneObject> object, void (Listener::*call)(const Pointer&), const Pointer& pointer) {
    if (object) forEachListener<Listener>(*object, [&](Listener& listener) { (listener.*call)(pointer); });
}

/// An unusable control keeps the call from those above it, too.
template <class Listener>
Ref<SceneObject> receiverFor(Ref<SceneObject> under) {
    const Ref<SceneObject> nearest = nearestListening<Listener>(under);
    return nearest && isUsable(*nearest) ? nearest : nullptr;
}

/// What is on a canvas at that point, or else the collider that shows there.
Ref<SceneObject> objectAt(Vec2 screenPoint) {
    // Whatever takes the pointer on a canvas hides the colliders behind it.
    if (const Ref<SceneObject> onCanvas = topmostAt(screenPoint)) return onCanvas;
    const Ref<Camera> camera = screenCamera();
    if (!camera) return {};
    const Camera::Ray ray = camera->rayThrough(screenPoint);
    const std::optional<Hit> hit = castRay(ray.origin, ray.direction, camera->farRange);
    return hit ? hit->object : nullptr;
}

Pointer keyPointerOn(const Control& control) {
    const Vec2 center = centerOf(control.object());
    return {.id = kKeyPointer, .position = center, .pressedAt = center};
}

}  // namespace

// Canvases are fitted first, so that the hit tests below see this frame's screen size. Keys come
// last, because typing() depends on the focus that a press in this frame may have moved.
void Interaction::update() {
    roster<Canvas>().forEach([](Canvas& canvas) { canvas.fitScreen(); });
    followPointers();
    turnWheel();
    followKeys();
}

bool Interaction::typing() const {
    const Ref<TextInput> field = focus ? focus->find<TextInput>() : nullptr;
    return field && field->editing();
}

void Interaction::followPointers() {
    using enum Input::PointerChange::Kind;
    // Changes are replayed in order, so a press and release within one frame still make a click.
    // Plain moves just store the position; the loop below reports them as one drag step.
    for (const Input::PointerChange& change : input().pointerChanges()) {
        Gesture& gesture = gestures_[change.id];
        gesture.pointer.id = change.id;
        gesture.pointer.position = change.position;
        // Asked anew for each change, since a listener called for an earlier one may have switched
        // input off.
        if (change.kind == Cancel || !pointerInputOn()) {
            abandon(gesture);
        } else if (change.kind == Down) {
            press(gesture);
        } else if (change.kind == Up) {
            release(gesture);
        }
    }
    for (auto& [id, gesture] : gestures_) {
        if (!pointerInputOn()) abandon(gesture);
        drag(gesture);
        const bool hovers = pointerInputOn() && (gesture.down || id == Input::kMouse);
        // A lifted finger hovers over nothing. This sends its exit before the entry is erased
        // below; the mouse keeps its entry, as it hovers without being pressed.
        hover(gesture, hovers ? topmostAt(gesture.pointer.position) : nullptr);
    }
    std::erase_if(gestures_, [](const auto& entry) { return !entry.second.down && entry.first != Input::kMouse; });
}

void Interaction::press(Gesture& gesture) {
    Pointer& pointer = gesture.pointer;
    const Ref<SceneObject> under = objectAt(pointer.position);
    hover(gesture, under);
    gesture.down = true;
    gesture.reported = pointer.pressedAt = pointer.position;
    pointer.delta = {};
    // The three receivers are sought separately and may differ: on a button in a scrolling list,
    // the button can get the press and the list the drag. A press on nothing clears the focus.
    focus = gesture.pressed = receiverFor<PressListener>(under);
    gesture.clicked = receiverFor<ClickListener>(under);
    gesture.dragged = receiverFor<DragListener>(under);
    tell(gesture.pressed, &PressListener::onPointerDown, pointer);
}

void Interaction::drag(Gesture& gesture) {
    Pointer& pointer = gesture.pointer;
    if (!gesture.dragged || pointer.position == gesture.reported) return;
    // Pressed at (100, 100), a pointer at (104, 103) has gone 5 pixels and starts nothing. At
    // (106, 108) it has gone 10, and the first delta is the full (6, 8), as `reported` has not
    // moved until then. Once dragging, it may come back within the threshold.
    if (!gesture.dragging && distance(pointer.position, pointer.pressedAt) < kDragThreshold) return;
    pointer.delta = pointer.position - std::exchange(gesture.reported, pointer.position);

    if (!std::exchange(gesture.dragging, true)) {
        // Scrolling a list by one of its buttons lets go of that button.
        if (gesture.pressed != gesture.dragged) {
            tell(std::exchange(gesture.pressed, {}), &PressListener::onPointerUp, pointer);
        }
        // An object that takes both the drag and the click can still be clicked after a drag.
        if (gesture.clicked != gesture.dragged) gesture.clicked = {};
        tell(gesture.dragged, &DragListener::onDragBegin, pointer);
    }
    tell(gesture.dragged, &DragListener::onDrag, pointer);
}

void Interaction::release(Gesture& gesture) {
    // Delivers the last movement before the up, in case the pointer moved and lifted in the same
    // frame.
    drag(gesture);
    tell(std::exchange(gesture.pressed, {}), &PressListener::onPointerUp, gesture.pointer);
    // The click needs the same receiver under the pointer at the end as at the start. The first
    // test keeps two empty receivers from counting as a match.
    if (gesture.clicked && gesture.clicked == receiverFor<ClickListener>(objectAt(gesture.pointer.position))) {
        tell(gesture.clicked, &ClickListener::onPointerClick, gesture.pointer);
    }
    abandon(gesture);
}

void Interaction::abandon(Gesture& gesture) {
    // The gesture is emptied before anyone is told, so a second call finds nothing left to end.
    // `hovered` is kept, because hover() still has to send the exit.
    const Gesture ended = std::exchange(gesture, {.pointer = gesture.pointer, .hovered = gesture.hovered});
    tell(ended.pressed, &PressListener::onPointerUp, ended.pointer);
    if (ended.dragging) tell(ended.dragged, &DragListener::onDragEnd, ended.pointer);
}

void Interaction::hover(Gesture& gesture, Ref<SceneObject> under) {
    const Ref<SceneObject> hovered = receiverFor<HoverListener>(under);
    if (hovered == gesture.hovered) return;
    // The new receiver is stored before the old one hears of its exit; the exit comes before the
    // enter.
    tell(std::exchange(gesture.hovered, hovered), &HoverListener::onPointerExit, gesture.pointer);
    tell(hovered, &HoverListener::onPointerEnter, gesture.pointer);
}

void Interaction::turnWheel() {
    if (input().wheel() == 0 || !pointerInputOn()) return;
    if (const Ref<SceneObject> receiver = receiverFor<WheelListener>(topmostAt(input().pointerPosition()))) {
        forEachListener<WheelListener>(*receiver, [](WheelListener& listener) { listener.onWheel(input().wheel()); });
    }
}

void Interaction::followKeys() {
    // All are chosen before any is pressed, or a key that closes a panel would also press what that uncovers.
    List<Ref<Control>> chosen;
    roster<Control>().forEach([&](Control& control) {
        if (control.key.empty() || !input().keyPressed(control.key)) return;
        if (!typing() && isPressable(control.object())) chosen.push_back(control);
    });
    for (const Ref<Control>& control : chosen) {
        const Pointer pointer = keyPointerOn(*control);
        // A control that is still in the list gets no second down, since it will get just one up.
        // The click comes regardless, and on the key's way down.
        if (!heldByKeys_.contains(control)) {
            heldByKeys_.push_back(control);
            tell(control->object(), &PressListener::onPointerDown, pointer);
        }
        tell(control->object(), &ClickListener::onPointerClick, pointer);
    }
    // A key that went down and up within the frame gives down, click and up in this one call.
    // Controls that no longer exist are dropped without a call.
    std::erase_if(heldByKeys_, [](const Ref<Control>& control) {
        if (control && input().keyHeld(control->key)) return false;
        if (control) tell(control->object(), &PressListener::onPointerUp, keyPointerOn(*control));
        return true;
    });
}

}  // namespace engine
