/*
 * Adds drags up into a pitch and a yaw and lays them over the starting angles. Dragging and
 * turning to a heading both change the sums first and then call `takeAngles`, which rebuilds the
 * object's angles from them.
 */
#include "game/camera/view_drag.h"

#include "engine/camera/camera.h"
#include "game/core/game_manager.h"

namespace BaseMonoManager::CameraSpece {
namespace {

constexpr float kDeadZone = 0.2f;
constexpr float kYawPerDrag = 4.5f;
constexpr float kLaserYawPerDrag = 0.5f;  ///< The super laser is swept slowly.

constexpr float kUsualLens = 30;
constexpr float kSkywardRange = 5;  ///< Degrees from the upward limit within which the view narrows.
constexpr float kSkywardLensOverPitch = 40;
constexpr float kLensEasing = 0.1f;

// A drag past the threshold counts in full: 0.1 gives 0, but 0.3 stays 0.3.
float beyondDeadZone(float drag) {
    return std::abs(drag) < kDeadZone ? 0 : drag;
}

}  // namespace

void DraggedView::describe(Description<DraggedView>& d) {
    SETTINGS(d, slerpRotate, rotateX, rotateXmin, rotateY);
}

void DraggedView::applyDrag(Vec2 drag, int verticalFactor, bool flying) {
    rotateY += beyondDeadZone(drag.x) * (GameManager::Instance().isLayzer ? kLaserYawPerDrag : kYawPerDrag);
    rotateX = std::min(std::max(rotateX + beyondDeadZone(drag.y) * verticalFactor, rotateXmin.x), rotateXmin.y);
    easeLens(flying);
    takeAngles();
}

void DraggedView::turnToward(float yaw, float share) {
    // The gap is measured from the whole yaw, starting angle included, but closed through
    // `rotateY` alone.
    rotateY += angleDifference(slerpRotate.y + rotateY, yaw) * clamp01(share);
    takeAngles();
}

void DraggedView::takeAngles() {
    object().setAngles(slerpRotate + Vec3(rotateX, rotateY, 0));
}

void DraggedView::easeLens(bool flying) const {
    const Ref<Camera> camera = mainCamera();
    if (!camera) return;
    const bool skyward = !flying && rotateX < rotateXmin.x + kSkywardRange;
    // With a lower limit of -20 the view narrows below -15: at -18 it heads for 22 degrees, a
    // tenth of the gap per drag call.
    camera->fieldOfView =
        blend(camera->fieldOfView, skyward ? rotateX + kSkywardLensOverPitch : kUsualLens, kLensEasing);
}

}  // namespace BaseMonoManager::CameraSpece
