#include "game/camera/trailing_camera.h"

#include "game/core/game_manager.h"

namespace {

constexpr float kClosingPerFrame = 0.1f;

}  // namespace

void CameraFloow::describe(Description<CameraFloow>& d) {
    STATE(d, offset);
}

void CameraFloow::onLateFrame() {
    const Ref<SceneObject> hero = GameManager::Instance().player;
    if (!hero) return;
    // Not in the first run, which may come before the hero has announced itself.
    if (!std::exchange(hasOffset_, true)) offset = object().position() - hero->position();
    object().setPosition(blend(object().position(), hero->position() + offset, kClosingPerFrame));
}
