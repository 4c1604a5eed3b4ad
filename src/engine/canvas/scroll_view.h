#pragma once

#include "engine/canvas/area.h"
#include "engine/canvas/slider.h"

namespace engine {

class Rect;

/// The slider of a ScrollView: 0 is the start of the content, 1 its end.
class ScrollBar : public Slider {
public:
    /// Sizes the knob to the share of the content that is in view, and hides it when that is all.
    void showProportion(float shareInView);

    static void describe(Description<ScrollBar>& d);
};

/// Moves long content behind a clipping viewport, by drag, wheel or bar.
class ScrollView : public Component, public DragListener, public WheelListener {
public:
    Ref<Rect> content;  ///< Its parent is the viewport.
    bool horizontal = false;
    Ref<ScrollBar> bar;

    /// 0 at the top or the left, 1 at the other end.
    float position() const;
    void setPosition(float position);
    /// Scrolls so that an entry of the content is as near to the middle as it can be.
    void reveal(const SceneObject& entry);

    void onDragBegin(const Pointer& pointer) override;
    void onDrag(const Pointer& pointer) override;
    void onDragEnd(const Pointer& pointer) override;
    void onWheel(float notches) override;

    static void describe(Description<ScrollView>& d);

private:
    void onDisable() override;
    void onInterfacePass() override;

    int axis() const { return horizontal ? 0 : 1; }
    Area viewport() const;
    /// Pixels of content that do not fit.
    float overflow() const;
    void scrollBy(float pixels);
    /// Entries that were added in this frame count at once.
    void arrangeContent();
    void placeContent();

    float position_ = 0;  ///< Counts only without a bar.
    float speed_ = 0;     ///< Pixels a frame, which a flick leaves behind.
    bool dragging_ = false;
};

}  // namespace engine
