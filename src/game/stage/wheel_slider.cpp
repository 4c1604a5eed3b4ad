/*
 * Moves a slider by one step for each notch of the wheel, as long as the slider is live.
 */
#include "game/stage/wheel_slider.h"

#include "engine/canvas/slider.h"
#include "engine/scene/scene.h"

void WheelSlider::describe(Description<WheelSlider>& d) {
    SETTINGS(d, slider, step);
}

void WheelSlider::onWheel(float notches) {
    if (slider->live()) slider->setValue(slider->value + notches * step);
}
