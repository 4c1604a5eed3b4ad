#pragma once

#include "engine/canvas/pointer.h"
#include "game/prelude.h"

namespace GunsModeSpace {

class PlayerCtrl;

/// The screen behind the HUD: a drag aims and a tap works the scope. It also leads through the three hints, after
/// which the first level begins.
class CameraRotate : public Component, public DragListener, public ClickListener {
public:
    Ref<PlayerCtrl> playerCtrl;
    Ref<SceneObject> tips_1;  ///< Until the scope is opened.
    Ref<SceneObject> tips_2;  ///< Until the protected character is at her post, and in the sights.
    Ref<SceneObject> tips_3;  ///< While its parent's canvas group fades.
    bool isFirstGame = true;  ///< The hints are running.

    void onDragBegin(const Pointer&) override { downTime = 0; }
    void onDrag(const Pointer& pointer) override;
    void onDragEnd(const Pointer&) override;
    void onPointerClick(const Pointer& pointer) override;
    /// For a button or a key: opens the scope on the middle of the view, or closes it.
    void ToggleScope();

    static void describe(Description<CameraRotate>& d);

private:
    void onFrame() override;
    void passFirstHint();
    void fadeLastHint();
    void beginFirstLevel();

    float downTime = 0;  ///< Seconds for which the current drag has moved.
    float _desTime = 0;  ///< Seconds for which the last hint has shown.
};

}  // namespace GunsModeSpace
