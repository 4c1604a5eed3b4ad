#pragma once

#include "engine/canvas/control.h"
#include "engine/scene/event.h"

namespace engine {

/// A control that does something when it is clicked.
class Button : public Control, public ClickListener {
public:
    Event<> onClick;

    void onPointerClick(const Pointer&) override;

    static void describe(Description<Button>& d);
};

/// A control that announces the halves of a press: for what acts while it is held.
class HoldButton : public Control {
public:
    Event<> onDown;
    Event<> onUp;     ///< Also when it is hidden while held, so that nothing stays on.
    Event<> onHeld;   ///< In every frame in between.
    Event<> onEnter;  ///< The pointer came over it, pressed or not.
    Event<> onExit;

    void onPointerDown(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;
    void onPointerEnter(const Pointer& pointer) override;
    void onPointerExit(const Pointer& pointer) override;

    static void describe(Description<HoldButton>& d);

private:
    void onFrame() override;
    void onDisable() override;
};

/// An unseen surface that announces drags.
class DragSurface : public Component, public DragListener {
public:
    Event<> onBegin;
    Event<Vec2> onMove;  ///< With the movement in pixels.
    Event<> onEnd;

    void onDragBegin(const Pointer&) override { onBegin(); }
    void onDrag(const Pointer& pointer) override { onMove(pointer.delta); }
    void onDragEnd(const Pointer&) override { onEnd(); }

    static void describe(Description<DragSurface>& d);
};

}  // namespace engine
