#include "engine/camera/camera_rig.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/physics/casts.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

constexpr float kArmDamping = 0.3f;  ///< A wall pushes the camera in at once, but it eases back out.
constexpr float kCutDistance = 40;   ///< A target that jumps further than this is not chased.

/// The share of a gap that closes in this frame.
float closing(float damping) {
    return damping > 0 ? 1 - std::exp(-frameTime() / damping) : 1;
}

Shot between(const Shot& from, const Shot& to, float factor) {
    Shot shot = to;
    shot.offset = blend(from.offset, to.offset, factor);
    shot.turn = blend(from.turn, to.turn, factor);
    if (from.fieldOfView && to.fieldOfView) shot.fieldOfView = blend(*from.fieldOfView, *to.fieldOfView, factor);
    return shot;
}

}  // namespace

void Shot::describe(Description<Shot>& d) {
    SETTINGS(d, offset, turn, fieldOfView, moveDamping, turnDamping);
}

void CameraRig::followAll() {
    roster<CameraRig>().forEach([](CameraRig& rig) { guarded(rig, [&] { rig.follow(); }); });
}

void CameraRig::follow() {
    if (!target) return;
    const bool cut = !std::exchange(placed_, true) || distance(pivot_, target->position()) > kCutDistance;
    const Ref<Camera> camera = object().findBelow<Camera>();
    advanceBlend(cut, camera);
    pivot_ = blend(pivot_, target->position(), cut ? 1 : closing(current_.moveDamping));
    orientation_ = blend(orientation_, target->rotation(), cut ? 1 : closing(current_.turnDamping));

    // The arm starts at the target itself: the lagging pivot may have cut through a corner.
    const Vec3 arm = pivot_ + orientation_ * current_.offset - target->position();
    const float free = freeShare(arm);
    armShare_ = std::min(free, blend(armShare_, free, cut ? 1 : closing(kArmDamping)));
    object().setPosition(target->position() + arm * armShare_);
    object().setRotation(orientation_ * fromAngles(current_.turn));
    if (camera && current_.fieldOfView) camera->fieldOfView = *current_.fieldOfView;
}

const Shot& CameraRig::wantedShot() const {
    for (const auto& [state, stateShot] : shots) {
        if (animator && animator->isIn(state)) return stateShot;
    }
    return shot;
}

void CameraRig::advanceBlend(bool cut, Ref<Camera> camera) {
    const Shot& wanted = wantedShot();
    if (std::exchange(heading_, &wanted) != &wanted) {
        departure_ = current_;
        if (camera) departure_.fieldOfView = camera->fieldOfView;
        blendProgress_ = 0;
    }
    blendProgress_ = cut || blendTime <= 0 ? 1 : clamp01(blendProgress_ + frameTime() / blendTime);
    current_ = between(departure_, wanted, glm::smoothstep(0.0f, 1.0f, blendProgress_));
}

float CameraRig::freeShare(const Vec3& arm) const {
    int mask = 0;
    for (const int layer : wallLayers) mask |= layerBit(layer);
    const float reach = length(arm);
    if (mask == 0 || reach == 0) return 1;

    // The sphere passes through a wall that it starts in, as beside a climber; the ray does not.
    float free = reach;
    if (const auto hit = castSphere(target->position(), clearance, arm, reach, mask)) free = hit->distance;
    if (const auto hit = castRay(target->position(), arm, free, mask)) free = std::max(hit->distance - clearance, 0.0f);
    return free / reach;
}

void CameraRig::onEnable() {
    roster<CameraRig>().join(*this);
    placed_ = false;
}

void CameraRig::onDisable() {
    roster<CameraRig>().leave(*this);
}

void CameraRig::describe(Description<CameraRig>& d) {
    SETTINGS(d, target, shot, animator, shots, blendTime, wallLayers, clearance);
}

}  // namespace engine
