#pragma once

#include <optional>

#include "engine/canvas/area.h"
#include "engine/scene/component.h"

namespace engine {

/// The rectangle that an object takes up on a canvas. An object without one shares that of its parent.
///
/// Content gives the object's position as an offset from the anchor. Once laid out, the local position counts from
/// the parent's pivot like that of any object, and code may set or tween it: layout only ever adds the distance by
/// which the anchor has moved. On a screen canvas, world positions are screen points.
class Rect : public Component {
public:
    enum class Stretch { none, x, y, both };

    Vec2 size{100, 100};              ///< Pixels. Change it with `resize`, so that the children follow.
    Spot anchor;                      ///< The place in the parent that it keeps its distance from.
    std::optional<Spot> pivot;        ///< Its own origin; the same place as the anchor unless given.
    Stretch stretch = Stretch::none;  ///< Along these axes it takes the parent's size, less the margins.
    Edges margins;
    bool clips = false;  ///< Nothing below it shows, or takes the pointer, outside it.

    void resize(Vec2 newSize);
    /// In the object's own space.
    Area area() const;
    /// The local position, counted from the anchor as content writes it.
    Vec2 offset() const;
    void setOffset(Vec2 offset);

    static void describe(Description<Rect>& d);

private:
    void onCreate() override;
    void onInterfacePass() override;

    Vec2 pivotShare() const { return pivot.value_or(anchor).share; }
    void followParent();
    void fitInto(const Area& parentArea);
    static void layOut(SceneObject& object, const Area& parentArea);

    Vec2 anchorPoint{0};  ///< What layout has added to the local position. A clone needs it along with that position.
    Ref<SceneObject> laidOutIn_;
    bool laidOut_ = false;
};

/// The rectangle of an object on a canvas, in its own space.
Area areaOf(const SceneObject& object);
/// Where a screen point is in the space of an object on a screen canvas. Scale along z plays no part.
Vec2 localPointOf(const SceneObject& object, Vec2 screenPoint);

}  // namespace engine
