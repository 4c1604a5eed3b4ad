/*
 * Holds the camera at its starting offset from the player and adds the sway of a child object. A
 * shake moves that child alone, and each late frame adds the child's local position to the
 * camera's.
 */
#include "game/modes/arena/virud/follow_camera.h"

#include "engine/tween/tween.h"
#include "game/core/game_manager.h"

namespace ZiroruVirudSpace {

void BE_CameraFloow::describe(Description<BE_CameraFloow>& d) {
    SETTINGS(d, duration, shakeStrenght);
    STATE(d, offset);
    OPERATIONS(d, ShakeCamera);
}

void BE_CameraFloow::onFirstRun() {
    // Measured once, so where the two stand at this moment fixes the view.
    offset = object().position() - GameManager::Instance().player->position();
    shaken_ = createObject("Shake", object());
}

void BE_CameraFloow::onLateFrame() {
    object().setPosition(GameManager::Instance().player->position() + offset + shaken_->localPosition());
}

void BE_CameraFloow::ShakeCamera() {
    tween::shakePosition(shaken_, {.strength = Vec3(shakeStrenght)}, duration);
}

}  // namespace ZiroruVirudSpace
