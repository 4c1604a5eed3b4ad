/*
 * Keeps the camera behind its target. Late in the frame it first takes its angles from the drag
 * state, then measures its position back along the resulting forward axis, and last stretches the
 * sight line, which depends on that position. Changing this order would leave a step working with
 * the previous frame's values.
 */
#include "game/camera/orbit_camera.h"

#include "game/core/game_manager.h"

namespace BaseMonoManager::CameraSpece {
namespace {

constexpr float kSnapDistance = 20;
constexpr float kSightLineWidthScale = 10;
constexpr float kSightLineScalePerUnit = -95;

}  // namespace

void CameraFollow::standBack(float toDistance, float toHeight) {
    // A second call before `standBackNoMore` changes the view but not the saved pair, so the
    // return still leads to the values on foot.
    if (!onFoot_) onFoot_ = Vec2(distance, height);
    distance = toDistance;
    height = toHeight;
}

void CameraFollow::standBackNoMore() {
    if (!onFoot_) return;
    distance = onFoot_->x;
    height = onFoot_->y;
    onFoot_.reset();
}

void CameraFollow::describe(Description<CameraFollow>& d) {
    d.extends<DraggedView>();
    SETTINGS(d, fllowTarget, fllowTime, distance, height, blockY, isFly, rotateRange, viewRange);
    STATE(d, enterShowTime);
    OPERATIONS(d, CameraRotate);
}

float CameraFollow::GetHorizontalAngle() const {
    return object().child(0).position().y - object().position().y;
}

void CameraFollow::onFirstRun() {
    if (fllowTarget) object().setAngles(fllowTarget->angles() - slerpRotate);
}

void CameraFollow::onLateFrame() {
    const Ref<SceneObject> hero = GameManager::Instance().player;
    if (!hero || !fllowTarget) return;
    takeAngles();
    followTarget();
    stretchSightLine(*hero);
}

void CameraFollow::followTarget() {
    const Vec3 wanted = fllowTarget->position() + kUp * height - object().forward() * distance;
    // With `fllowTime` 1 and a still target, a gap of 25 shrinks by 1 a frame down to 20; then the
    // camera jumps the rest.
    const bool glides = length(wanted - object().position()) > kSnapDistance;
    if (glides) enterShowTime = false;
    object().setPosition(glides ? stepToward(object().position(), wanted, fllowTime) : wanted);
}

void CameraFollow::stretchSightLine(const SceneObject& hero) const {
    const Ref<SceneObject> line = object().findChild("BloodFile");
    if (!line) return;
    line->face(hero.position() + kUp);
    // A hero 4 units away gives a z scale of -380.
    line->setLocalScale({kSightLineWidthScale, kSightLineWidthScale, kSightLineScalePerUnit * line->distanceTo(hero)});
}

}  // namespace BaseMonoManager::CameraSpece
