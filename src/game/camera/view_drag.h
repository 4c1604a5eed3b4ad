#pragma once

#include "game/prelude.h"

namespace BaseMonoManager::CameraSpece {

/// What the rigs that the player turns by dragging have in common.
class DraggedView : public Component {
public:
    Vec3 slerpRotate{0};       ///< The angles before any drag.
    float rotateX = 0;         ///< Degrees of pitch added by drags.
    Vec2 rotateXmin{-20, 20};  ///< The lowest and the highest `rotateX`.
    float rotateY = 0;         ///< Degrees of yaw added by drags.

    /// Closes that share of the gap to a heading.
    void turnToward(float yaw, float share);

    static void describe(Description<DraggedView>& d);

protected:
    /// Turns the object by a drag, and eases the main camera's field of view.
    void applyDrag(Vec2 drag, int verticalFactor, bool flying);
    void takeAngles();

private:
    void easeLens(bool flying) const;
};

}  // namespace BaseMonoManager::CameraSpece
