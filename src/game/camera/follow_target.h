#pragma once

#include "engine/canvas/pointer.h"
#include "game/camera/view_drag.h"

namespace BaseMonoManager::CameraSpece {

/// The unseen point above the hero that the camera rig follows, and that the player turns by dragging.
class LensrigFloowTarget : public DraggedView {
public:
    Vec3 disPlayer{0};  ///< World offset from the hero.
    Vec3 disIS{0};      ///< The same while the hero rides the mech.
    int isReverse = 0;  ///< Factor on the vertical drag; 0 locks the pitch.

    void CameraRotate(Vec2 delax);

    static void describe(Description<LensrigFloowTarget>& d);

private:
    void onLateFrame() override;
};

/// The surface on which the player drags to turn the view.
class CameraRotate : public Component, public DragListener {
public:
    static constexpr float kDragPerPixel = 0.1f;

    Ref<LensrigFloowTarget> cameraFollow;

    void onDrag(const Pointer& pointer) override { cameraFollow->CameraRotate(pointer.delta * kDragPerPixel); }

    static void describe(Description<CameraRotate>& d);
};

}  // namespace BaseMonoManager::CameraSpece

using BaseMonoManager::CameraSpece::LensrigFloowTarget;
