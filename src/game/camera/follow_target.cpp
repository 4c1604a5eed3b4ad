/*
 * Holds a point at a world offset from the hero and turns it by the player's drags. A drag is
 * handled as it arrives, while the position is set in the late frame. Without a hero, neither does
 * anything.
 */
#include "game/camera/follow_target.h"

#include "game/core/game_manager.h"
#include "game/heroes/main_hero/mover.h"
#include "game/util/facing.h"

namespace BaseMonoManager::CameraSpece {
namespace {

constexpr float kLaserLookAhead = 10;

}  // namespace

void LensrigFloowTarget::describe(Description<LensrigFloowTarget>& d) {
    d.extends<DraggedView>();
    SETTINGS(d, disPlayer, disIS, isReverse);
    OPERATIONS(d, CameraRotate);
}

void LensrigFloowTarget::CameraRotate(Vec2 delax) {
    const GameManager& game = GameManager::Instance();
    if (!game.player) return;
    const Ref<PlayerMove> mover = game.player->find<PlayerMove>();
    applyDrag(delax, isReverse, mover && mover->isFly);
    // Forward is read after the drag has been applied. From (0, 2, 0) facing (0, 0, 1), the point
    // is (0, 2, 10).
    if (game.isLayzer)
        Tools::PosSwich::RotationAt(game.player, object().position() + object().forward() * kLaserLookAhead);
}

void LensrigFloowTarget::onLateFrame() {
    const GameManager& game = GameManager::Instance();
    if (!game.player) return;
    object().setPosition(game.player->position() + (game.isdrive ? disIS : disPlayer));
    if (!game.isdrive) return;
    // The hero takes over only the heading, and keeps its own x and z angles.
    const Vec3 heroAngles = game.player->angles();
    game.player->setAngles({heroAngles.x, object().angles().y, heroAngles.z});
}

void CameraRotate::describe(Description<CameraRotate>& d) {
    SETTINGS(d, cameraFollow);
}

}  // namespace BaseMonoManager::CameraSpece
