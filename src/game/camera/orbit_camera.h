#pragma once

#include <optional>

#include "game/camera/view_drag.h"

namespace BaseMonoManager::CameraSpece {

/// A camera that circles its target at a fixed distance, and glides back to it from afar. Its child "BloodFile" is
/// kept stretched along the line of sight to the hero.
class CameraFollow : public DraggedView {
public:
    Ref<SceneObject> fllowTarget;
    float fllowTime = 1;  ///< Units per frame of the glide.
    float distance = 2;   ///< Behind the orbit's centre.
    float height = 1.5f;  ///< Of the orbit's centre above the target.
    int blockY = 0;       ///< Factor on the vertical drag; 0 locks the pitch.
    bool isFly = false;   ///< Keeps the view from narrowing when it looks up.

    // Never read in play.
    float rotateRange = 30;
    float viewRange = 60;
    bool enterShowTime = false;  ///< It was switched off, and has not glided since.

    void CameraRotate(Vec2 delax) { applyDrag(delax, blockY, isFly); }
    /// Stands back to frame what the hero rides in or on; the orbit eases there by itself.
    void standBack(float toDistance, float toHeight);
    /// Back to the distance and height from before `standBack`.
    void standBackNoMore();
    /// Not an angle: how much higher its first child is than itself.
    float GetHorizontalAngle() const;

    static void describe(Description<CameraFollow>& d);

private:
    void onFirstRun() override;
    void onLateFrame() override;
    void onDisable() override { enterShowTime = true; }

    void followTarget();
    void stretchSightLine(const SceneObject& hero) const;

    std::optional<Vec2> onFoot_;  ///< The distance and height that it had on foot, kept while the hero rides.
};

}  // namespace BaseMonoManager::CameraSpece

using BaseMonoManager::CameraSpece::CameraFollow;
