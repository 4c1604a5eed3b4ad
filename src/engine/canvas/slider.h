#pragma once

#include "engine/canvas/control.h"
#include "engine/scene/event.h"

namespace engine {

class Image;

/// A value that the player drags along a track. One that is not `usable` serves as a progress bar.
class Slider : public Control, public DragListener {
public:
    enum class Direction { right, left, up, down };

    float value = 0;  ///< Change it with `setValue`, so that the listeners hear of it.
    float min = 0;
    float max = 1;
    Direction direction = Direction::right;  ///< In which the value grows.
    Ref<Image> fill;                         ///< Filled as far as the value.
    Ref<SceneObject> knob;                   ///< A child, which travels from end to end.
    Event<float> onChange;

    /// Clamps it, and raises `onChange` if that is another value.
    void setValue(float newValue);
    /// The value's place between the ends, from 0 to 1.
    float share() const { return fractionBetween(min, max, value); }

    Look look() const override { return Look::Normal; }
    void onPointerDown(const Pointer& pointer) override;
    void onDrag(const Pointer& pointer) override;

    static void describe(Description<Slider>& d);

protected:
    int axis() const { return direction == Direction::up || direction == Direction::down; }

private:
    void onInterfacePass() override;
    /// Where the knob's centre is along the axis, at the lowest value and at the highest.
    std::pair<float, float> travel() const;
};

}  // namespace engine
