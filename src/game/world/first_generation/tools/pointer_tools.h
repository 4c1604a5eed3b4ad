#pragma once

#include "engine/canvas/pointer.h"
#include "engine/scene/scene_object.h"
#include "game/prelude.h"

/// Lets the pointer drag an object across the view by its collider. Let go, it glides on for a while.
class Drag : public Component, public PressListener {
public:
    float SmoothTime = 0;  ///< Seconds of the glide.

    static void describe(Description<Drag>& d);

private:
    void onPointerDown(const Pointer& pointer) override;
    void onPointerUp(const Pointer&) override;
    void onFrame() override;
    void followPointer();
    void glide();

    Vec3 _screenPoint{0};     ///< Where it showed at the press, with the depth that it keeps.
    Vec3 _offset{0};          ///< From the point that was pressed to its origin.
    Vec3 _curScreenPoint{0};  ///< The pointer, at that depth.
    Vec3 _curPosition{0};
    Vec3 _velocity{0};           ///< Units a frame.
    bool _underInertia = false;  ///< It is gliding ...
    float _time = 0;             ///< ... and has been for this long.
    bool held_ = false;
};

/// Shows its sibling "Tips" while the pointer rests on it.
class TipsShow : public Component, public HoverListener {
private:
    void onPointerEnter(const Pointer&) override { tips().show(); }
    void onPointerExit(const Pointer&) override { tips().hide(); }
    SceneObject& tips() const { return object().parent()->child("Tips"); }
};
