#pragma once

#include "engine/canvas/control.h"
#include "game/prelude.h"

namespace engine {
class Joystick;
}

/// A button, or its key, that drags a stick one way for as long as it is held.
class StickButton : public Control {
public:
    Ref<Joystick> stick;
    Vec2 value{0, 1};

    void onPointerDown(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;

    static void describe(Description<StickButton>& d);

private:
    template <class Listener>
    void tellStick(void (Listener::*call)(const Pointer&)) const;
};
