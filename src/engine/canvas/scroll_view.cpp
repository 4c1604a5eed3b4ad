/*
 * Scrolls content by a position from 0 to 1, which the bar holds if there is one. Drag, wheel and
 * flick all go through `scrollBy`, which turns pixels into a share of the overflow. The interface
 * pass arranges the content first, since the overflow depends on its size, then applies the flick,
 * places the content and updates the bar.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/canvas/list_layout.h"
#include "engine/canvas/rect.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float kPixelsPerNotch = 70;
constexpr float kSpeedKeptPerFrame = 0.9f;
constexpr float kRestingSpeed = 0.2f;  ///< Pixels a frame.
constexpr float kShortestKnob = 32;    ///< Pixels.

}  // namespace

void ScrollBar::describe(Description<ScrollBar>& d) {
    d.extends<Slider>();
}

void ScrollBar::showProportion(float shareInView) {
    if (!knob) return;
    knob->setShown(shareInView < 1);
    Rect& rect = knob->get<Rect>();
    Vec2 size = rect.size;
    // On a track of 200 pixels, a share of 0.5 gives a knob of 100, while 0.1 would give 20 and is
    // raised to 32.
    size[axis()] = std::max(areaOf(object()).size()[axis()] * shareInView, kShortestKnob);
    rect.resize(size);
}

void ScrollView::describe(Description<ScrollView>& d) {
    SETTINGS(d, content, horizontal, bar);
    OPERATIONS(d, setPosition);
    d.expects("a content", [](const ScrollView& view) { return static_cast<bool>(view.content); });
}

void ScrollView::onDisable() {
    dragging_ = false;
    speed_ = 0;
}

float ScrollView::position() const {
    return bar ? bar->value : position_;
}

void ScrollView::setPosition(float position) {
    position_ = clamp01(position);
    if (bar) bar->setValue(position_);
}

void ScrollView::reveal(const SceneObject& entry) {
    // The entry's place and the overflow are read below, so the list has to be up to date.
    arrangeContent();
    const Area whole = content->area();
    // The entry must be a direct child of the content, as its local position is used as a point in
    // the content's space.
    const Vec2 middle = Vec2(entry.localPosition()) + areaOf(entry).center();
    const float fromStart = horizontal ? middle.x - whole.low.x : whole.high.y - middle.y;
    // With content of 1000 in a viewport of 400, an entry 500 from the start gives (500 - 200) /
    // 600 = 0.5. Near the ends, `setPosition` clamps the result.
    setPosition(fractionBetween(0, overflow(), fromStart - viewport().size()[axis()] / 2));
}

void ScrollView::onDragBegin(const Pointer&) {
    dragging_ = true;
}

void ScrollView::onDrag(const Pointer& pointer) {
    // The content follows the pointer: a drag upward or to the left scrolls towards the end.
    speed_ = horizontal ? -pointer.delta.x : pointer.delta.y;
    scrollBy(speed_);
}

void ScrollView::onDragEnd(const Pointer&) {
    dragging_ = false;
}

void ScrollView::onWheel(float notches) {
    scrollBy(-notches * kPixelsPerNotch);
}

void ScrollView::onInterfacePass() {
    arrangeContent();
    // The speed fades during a drag too, so a pointer held still before its release leaves little
    // or no flick.
    speed_ = std::abs(speed_) > kRestingSpeed ? speed_ * kSpeedKeptPerFrame : 0;
    if (!dragging_ && speed_ != 0) scrollBy(speed_);
    placeContent();
    const float inView = viewport().size()[axis()];
    // 400 in view with 600 of overflow gives 0.4; without overflow it is 1, which hides the knob.
    if (bar && inView > 0) bar->showProportion(inView / (inView + overflow()));
}

Area ScrollView::viewport() const {
    return areaOf(*content->object().parent());
}

float ScrollView::overflow() const {
    return std::max(content->size[axis()] - viewport().size()[axis()], 0.0f);
}

void ScrollView::scrollBy(float pixels) {
    // Without overflow there is nothing to scroll, and the division would be by 0.
    if (overflow() > 0) setPosition(position() + pixels / overflow());
}

void ScrollView::arrangeContent() {
    if (const Ref<ListLayout> list = content->object().find<ListLayout>(); list && list->enabled()) list->arrange();
}

void ScrollView::placeContent() {
    const float scrolled = position() * overflow();
    Vec3 place = content->object().localPosition();
    // At position 0 the start edges of content and viewport meet. Further scrolling moves the
    // content left, or up, where y grows.
    place[axis()] = horizontal ? viewport().low.x - content->area().low.x - scrolled
                               : viewport().high.y - content->area().high.y + scrolled;
    if (place != content->object().localPosition()) content->object().setLocalPosition(place);
}

}  // namespace engine
