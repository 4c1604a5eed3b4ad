#pragma once

#include "engine/canvas/control.h"
#include "engine/scene/event.h"
#include "game/prelude.h"

/// A button that acts when it is pressed, and again and again for as long as it is held.
class RepeatButton : public Control {
public:
    float period = 0.15f;        ///< Seconds between two times.
    std::optional<float> delay;  ///< Seconds before the second time, if that is not the period.
    Event<> onRepeat;

    void onPointerDown(const Pointer& pointer) override;

    static void describe(Description<RepeatButton>& d);

private:
    Routine repeatWhileHeld();
};
