#pragma once

#include "engine/canvas/button.h"
#include "game/prelude.h"

/// A skill's button, which rests after each click while its child image "Ice" runs empty.
class CoolingButton : public Button {
public:
    float seconds = 5;

    void onPointerClick(const Pointer& pointer) override;

    static void describe(Description<CoolingButton>& d);
};
