/*
 * Keeps each rectangle at its distance from an anchor in the parent's area. `layOut` walks down
 * the tree, and `fitInto` sets the stretched sizes and shifts the position. This happens on
 * creation, after a change of parent and on a resize, not in every frame.
 */
#include "engine/canvas/rect.h"

#include "engine/scene/scene.h"

namespace engine {
namespace {

Area parentAreaOf(const SceneObject& object) {
    return object.parent() ? areaOf(*object.parent()) : Area();
}

}  // namespace

Area areaOf(const SceneObject& object) {
    const Ref<Rect> rect = object.findAbove<Rect>();
    return rect ? rect->area() : Area();
}

Vec2 localPointOf(const SceneObject& object, Vec2 screenPoint) {
    // The upper left 2x2 part of the matrix holds the x and y axes with their rotation and scale;
    // the position is subtracted separately.
    const glm::mat2 axes(object.matrix());
    // What is scaled to nothing contains no point.
    if (std::abs(determinant(axes)) < 1e-9f) return Vec2(std::numeric_limits<float>::max());
    return inverse(axes) * (screenPoint - Vec2(object.position()));
}

void Rect::describe(Description<Rect>& d) {
    SETTINGS(d, size, anchor, pivot, stretch, margins, clips, anchorPoint);
}

Area Rect::area() const {
    // A width of 100 with a pivot share of 0.5 runs from -50 to 50.
    const Vec2 low = -size * pivotShare();
    return {low, low + size};
}

Vec2 Rect::offset() const {
    return Vec2(object().localPosition()) - anchorPoint;
}

void Rect::setOffset(Vec2 offset) {
    object().setLocalPosition({anchorPoint + offset, object().localPosition().z});
}

void Rect::resize(Vec2 newSize) {
    if (newSize == size) return;
    size = newSize;
    // Starts with this object itself, so along a stretched axis the parent's size replaces the new
    // one.
    layOut(object(), parentAreaOf(object()));
}

void Rect::onCreate() {
    // Hidden children are laid out too, so that code can place them before they first show.
    followParent();
}

void Rect::onInterfacePass() {
    followParent();
}

void Rect::followParent() {
    if (!laidOut_ || laidOutIn_ != object().parent()) layOut(object(), parentAreaOf(object()));
}

void Rect::layOut(SceneObject& object, const Area& parentArea) {
    Area area = parentArea;
    if (Rect* rect = object.findAs<Rect>()) {
        rect->fitInto(parentArea);
        area = rect->area();
    }
    // A child without a `Rect` hands the area it was given on to its own children.
    for (int i = 0; i < object.childCount(); ++i) layOut(object.child(i), area);
}

void Rect::fitInto(const Area& parentArea) {
    const Area room = margins.inside(parentArea);
    Vec2 point = parentArea.at(anchor.share);
    for (const int axis : {0, 1}) {
        if (stretch != Stretch::both && stretch != (axis == 0 ? Stretch::x : Stretch::y)) continue;
        // Margins wider than the parent give a size of 0, not a negative one.
        size[axis] = std::max(room.size()[axis], 0.0f);
        point[axis] = room.at(pivotShare())[axis];
    }
    // If the anchor point moves from x = 50 to 80, an object at 60 goes to 90 and keeps its offset
    // of 10.
    if (point != anchorPoint) object().setLocalPosition(object().localPosition() + Vec3(point - anchorPoint, 0));
    anchorPoint = point;
    laidOutIn_ = object().parent();
    laidOut_ = true;
}

}  // namespace engine
