#pragma once

#include "engine/canvas/pointer.h"
#include "game/prelude.h"

namespace engine {
class Slider;
}

/// Lets the mouse wheel, anywhere over its object, move a slider while that shows.
class WheelSlider : public Component, public WheelListener {
public:
    Ref<Slider> slider;
    float step = 0.1f;  ///< Of the slider's value, for each notch.

    void onWheel(float notches) override;

    static void describe(Description<WheelSlider>& d);
};
