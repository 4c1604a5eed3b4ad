#pragma once

#include <map>

#include "engine/canvas/pointer.h"
#include "engine/scene/component.h"

namespace engine {

class Control;

/// Turns the frame's input into the calls of pointer.h, and presses the controls whose keys went down.
class Interaction {
public:
    void update();

    /// The object that was pressed last, until something else is.
    Ref<SceneObject> focus;
    /// Whether keys are going into a text input, and so press nothing.
    bool typing() const;

private:
    /// What one pointer is in the middle of.
    struct Gesture {
        Pointer pointer;
        Vec2 reported{0};  ///< The position at the last drag step.
        bool down = false;
        bool dragging = false;
        Ref<SceneObject> hovered{}, pressed{}, clicked{}, dragged{};
    };

    void followPointers();
    void press(Gesture& gesture);
    void drag(Gesture& gesture);
    void release(Gesture& gesture);
    void abandon(Gesture& gesture);
    void hover(Gesture& gesture, Ref<SceneObject> under);
    void turnWheel();
    void followKeys();

    std::map<int, Gesture> gestures_;
    List<Ref<Control>> heldByKeys_;
};

}  // namespace engine
