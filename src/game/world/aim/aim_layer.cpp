/*
 * Each frame casts a ray from the camera through the sight, picks the nearest target that may be
 * locked, moves the crosshair to it and hands target and aim point to the GameManager. The order
 * matters: nearestCandidate fills oldDis, placeCrosshair may clear it again, and only then is it
 * passed on.
 */
#include "game/world/aim/aim_layer.h"

#include "engine/camera/camera.h"
#include "engine/canvas/area.h"
#include "engine/canvas/sprite.h"
#include "engine/physics/casts.h"
#include "engine/platform/screen.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/target_tag.h"
#include "game/util/screen_markers.h"
#include "game/world/units/spawner_base.h"

namespace BaseMonoManager {
namespace {

constexpr int kDroneShotLayer = 10;
constexpr float kGlideSeconds = 0.2f;

}  // namespace

void SecoundUi::describe(Description<SecoundUi>& d) {
    SETTINGS(d, Arear, areaImg, crosshairsVerPos, crosshairsHorPos, crosshairsFollowDis, mechFollowDis, mechOnly);
    SETTINGS(d, kuangTrans, localSgin, posOF, bornEnemyGroup, tartgetPos);
    STATE(d, _enemptyListC, outPoint, oldDis);
    OPERATIONS(d, SetArea, trackSquad, ShowUIOutLine, HiedUIOutLine);
}

void SecoundUi::SetArea(Vec2 area) {
    // The new box counts for locking at once, while its frame takes the glide time to catch up.
    Arear = area;
    for (const int bar : {0, 1}) tween::scale(areaImg->child(bar), tween::Axis::X, area.x, kGlideSeconds);
    for (const int bar : {2, 3}) tween::scale(areaImg->child(bar), tween::Axis::Y, area.y, kGlideSeconds);
}

void SecoundUi::onFrame() {
    GameManager& game = GameManager::Instance();
    const Ref<Camera> camera = mainCamera();
    if (!game.player || !camera) return;

    for (const Ref<SceneObject>& part : mechOnly) part->setShown(game.isdrive);
    castAimRay(*camera);
    oldDis = nearestCandidate(*camera, *game.player);
    placeCrosshair();
    // drawMarkers follows each member without a null check, so a frame that finds a removed one
    // stops here. The GameManager then keeps its previous target and aim point until a frame finds
    // none.
    if (dropFirstRemovedMember()) return;
    drawMarkers(*camera, *game.player);
    game.outPos = oldDis;
    game.outPoint = outPoint;
}

void SecoundUi::castAimRay(const Camera& camera) {
    const Camera::Ray ray = camera.rayThrough(glm::floor(screenSize() / 2.0f) + Vec2(0, crosshairsVerPos));
    // The inverted mask lets the ray hit every layer but this one.
    const std::optional<Hit> hit = castRay(ray.origin, ray.direction, kUnlimited, ~layerBit(kDroneShotLayer));
    // On a miss the last aim point stays.
    if (hit) outPoint = hit->point + kUp;
}

Ref<SceneObject> SecoundUi::nearestCandidate(const Camera& camera, const SceneObject& hero) const {
    Ref<SceneObject> nearest;
    const float reach = GameManager::Instance().isdrive ? mechFollowDis : crosshairsFollowDis;
    float least = reach;
    for (const char* tag : {"Enemy", "Car"}) {
        for (const Ref<SceneObject>& target : findAllTagged(tag)) {
            // Of two that are equally near, the later wins.
            const float away = target->distanceTo(hero);
            // The first test keeps out a target at exactly the reach, which the second would let
            // through while `least` still equals it. With a reach of 50, targets at 50, 30 and 20
            // leave the last.
            if (away >= reach || away > least || !isCandidate(*target, camera)) continue;
            nearest = target;
            least = away;
        }
    }
    return nearest;
}

bool SecoundUi::isCandidate(const SceneObject& target, const Camera& camera) const {
    const Ref<ArticalTag> tag = target.find<ArticalTag>();
    // A target without a tag passes; one with a tag needs a health of at least 1.
    if (target.name() == "Door" || (tag && tag->helth < 1)) return false;
    const Vec3 seenAt = camera.toViewport(target.position());
    // An Arear of 0.8 leaves a box from 0.4 to 0.6 on each axis.
    return seenAt.z >= 0 && Area{Arear / 2.0f, 1.0f - Arear / 2.0f}.contains(Vec2(seenAt));
}

void SecoundUi::placeCrosshair() {
    GameManager& game = GameManager::Instance();
    const Ref<ArticalTag> tag = oldDis ? oldDis->find<ArticalTag>() : nullptr;
    // The offset is applied only here, so a target whose own position is in the box can still come
    // out as zero and lose the lock.
    const Vec2 point = Position3DTo2D::Reposition(oldDis, tag ? tag->PosUIOff : Vec3(0), Arear, crosshairsVerPos);

    game.isLoackEnemy = point != Vec2(0) && !game.lockSecoundUI;
    // onFrame passes this on as the target, so without a lock it must be null.
    if (!game.isLoackEnemy) oldDis = nullptr;
    const Vec2 goal = game.isLoackEnemy ? point : Vec2(crosshairsHorPos, crosshairsVerPos);
    // While time is stopped no glide ends, so they would only pile up.
    if (frameTime() > 0) tween::moveLocal(object().child("zhunXin"), {goal, 0}, kGlideSeconds);
}

}  // namespace BaseMonoManager
