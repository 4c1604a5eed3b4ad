#pragma once

// A component gets pointer calls by also deriving, publicly, from the listeners below. Its object then takes the
// pointer within its Rect or on its collider. A call goes to the nearest object, from the one under the pointer
// upward, that has a live listener of that kind, and there to all of them.

#include "engine/math/vector.h"

namespace engine {

/// The mouse or one finger, in screen points.
struct Pointer {
    int id = 0;
    Vec2 position{0};
    Vec2 delta{0};  ///< Movement since the last drag step, or since the press for the first.
    Vec2 pressedAt{0};
};

class PointerListener {
public:
    virtual ~PointerListener() = default;
};

/// Whoever got the press gets the release, wherever that happens.
class PressListener : public virtual PointerListener {
public:
    virtual void onPointerDown(const Pointer&) {}
    virtual void onPointerUp(const Pointer&) {}
};

/// A press and a release on the same object. A drag of that object does not prevent it: the click comes first, then
/// the drag's end.
class ClickListener : public virtual PointerListener {
public:
    virtual void onPointerClick(const Pointer&) = 0;
};

class DragListener : public virtual PointerListener {
public:
    virtual void onDragBegin(const Pointer&) {}
    virtual void onDrag(const Pointer&) {}  ///< Once in each frame in which the pointer has moved.
    virtual void onDragEnd(const Pointer&) {}
};

class HoverListener : public virtual PointerListener {
public:
    virtual void onPointerEnter(const Pointer&) {}
    virtual void onPointerExit(const Pointer&) {}
};

class WheelListener : public virtual PointerListener {
public:
    virtual void onWheel(float notches) = 0;
};

}  // namespace engine
