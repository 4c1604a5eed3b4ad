/*
 * Converts between a value and a place along a track. Pointer calls turn a place into a value, and
 * the interface pass turns the value back into the knob's place and the fill. Both directions use
 * `travel`, so the knob ends up under the pointer.
 */
#include "engine/canvas/slider.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "engine/scene/scene.h"

namespace engine {

void Slider::describe(Description<Slider>& d) {
    d.extends<Control>();
    SETTINGS(d, value, min, max, direction, fill, knob, onChange);
    OPERATIONS(d, setValue);
    d.expects("min below max", [](const Slider& slider) { return slider.min < slider.max; });
}

void Slider::setValue(float newValue) {
    newValue = std::clamp(newValue, min, max);
    if (newValue == value) return;
    value = newValue;
    onChange(value);
}

void Slider::onPointerDown(const Pointer& pointer) {
    Control::onPointerDown(pointer);
    // A press sets the value at once, before the pointer has moved.
    onDrag(pointer);
}

void Slider::onDrag(const Pointer& pointer) {
    const auto [lowest, highest] = travel();
    // From 0 to 1 with a travel from 10 to 90, a pointer at 30 gives 20 / 80 = 0.25.
    setValue(blend(min, max, fractionBetween(lowest, highest, localPointOf(object(), pointer.position)[axis()])));
}

void Slider::onInterfacePass() {
    if (fill) fill->fill = share();
    if (!knob) return;
    const auto [lowest, highest] = travel();
    Vec3 position = knob->localPosition();
    position[axis()] = blend(lowest, highest, share());
    if (position != knob->localPosition()) knob->setLocalPosition(position);
}

std::pair<float, float> Slider::travel() const {
    // Half a knob comes off each end, so that the knob stays within the track.
    const Area track = areaOf(object()).grown(knob ? -areaOf(*knob).size()[axis()] / 2 : 0);
    const bool ascends = direction == Direction::right || direction == Direction::up;
    // For left and down the ends swap, so the lowest value has the larger coordinate.
    return ascends ? std::pair(track.low[axis()], track.high[axis()])
                   : std::pair(track.high[axis()], track.low[axis()]);
}

}  // namespace engine
