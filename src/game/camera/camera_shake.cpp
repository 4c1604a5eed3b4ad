/*
 * Turns a call into one animator trigger; the movement itself comes from the animation, not from
 * code here.
 */
#include "game/camera/camera_shake.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"

void CameraShake::describe(Description<CameraShake>& d) {
    SETTINGS(d, CamerShakeAnimator);
    OPERATIONS(d, ShakeCamera);
}

void CameraShake::ShakeCamera() {
    CamerShakeAnimator->trigger("CameraShakeTrigger");
}
