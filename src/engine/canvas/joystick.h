#pragma once

#include <optional>

#include "engine/canvas/pointer.h"
#include "engine/scene/event.h"

namespace engine {

/// The on-screen stick. Its knob follows a pointer pressed within its Rect, or else the movement keys.
class Joystick : public Component, public PressListener, public DragListener {
public:
    float radius = 70;            ///< Pixels from the middle to full deflection.
    bool followsKeys = true;      ///< WASD and the arrow keys.
    bool vertical = false;        ///< Moves up and down only.
    Ref<SceneObject> background;  ///< The ring, which `setConcealed` hides.
    Ref<SceneObject> knob;        ///< Its local position is the deflection.
    Event<Vec2> onValue;          ///< In every frame while it is active, at rest too.

    /// The knob's offset over the radius: at most 1 long. Off centre, a free axis is never exactly 0, which
    /// several movers read as a released stick.
    Vec2 value() const { return deflection; }
    /// The screen point at which a pointer gives that value.
    Vec2 pointFor(Vec2 value) const;
    void setConcealed(bool concealed);

    void onPointerDown(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;
    void onDrag(const Pointer& pointer) override;

    static void describe(Description<Joystick>& d);

private:
    void onFrame() override;
    void onDisable() override;
    Vec2 wantedValue() const;

    Vec2 deflection{0};
    std::optional<Pointer> pointer_;
};

}  // namespace engine
