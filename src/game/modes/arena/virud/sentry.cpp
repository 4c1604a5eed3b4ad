/*
 * Runs the sentry gun's life in two routines that start together when it is enabled. ShowTower()
 * leads it through rising, firing and leaving, and removes it at the end; StartFire() loops beside
 * it and fires volleys while canFire is set.
 */
#include "game/modes/arena/virud/sentry.h"

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"

namespace ZiroruVirudSpace {
namespace {

constexpr int kVolleySteps = 10;
constexpr float kMoveSeconds = 2;
constexpr float kWakeSeconds = 3;
constexpr float kFadeSeconds = 0.5f;
// A little longer than the move, so that the gun has finished sinking before it is removed.
constexpr float kLeaveSeconds = 2.2f;
constexpr float kSinkDepth = 5;

float standingHeight() {
    return GameManager::Instance().player->position().y - 0.5f;
}

}  // namespace

void ShaoPaoFire::describe(Description<ShaoPaoFire>& d) {
    d.extends<ArenaTurret>();
    SETTINGS(d, keepTime, meshRander, awakMaterial, keepMaterial, hideMaterial);
    STATE(d, canFire);
}

void ShaoPaoFire::onEnable() {
    start(StartFire());
    start(ShowTower());
}

Routine ShaoPaoFire::StartFire() {
    for (;;) {
        if (canFire) co_await volley(kVolleySteps);
        // Waiting outside the condition lets the loop pause even before canFire is set; without
        // it, the loop would spin forever.
        co_await wait(fitWaitTime);
    }
}

Routine ShaoPaoFire::ShowTower() {
    wear(*awakMaterial);
    tween::move(object(), tween::Axis::Y, standingHeight(), kMoveSeconds);
    // The rise takes 2 of these 3 seconds, so the gun stands for one before it may fire. With a
    // keepTime of 10, its whole life is 3 + 10 + 0.5 + 2.2 = 15.7 seconds.
    co_await wait(kWakeSeconds);

    canFire = true;
    wear(*keepMaterial);
    co_await wait(keepTime);

    wear(*hideMaterial);
    co_await wait(kFadeSeconds);
    tween::moveLocal(object(), tween::Axis::Y, standingHeight() - kSinkDepth, kMoveSeconds);
    co_await wait(kLeaveSeconds);
    canFire = false;
    object().remove();
}

void ShaoPaoFire::wear(const Material& material) {
    for (const Ref<Renderer>& part : meshRander) part->material = material;
}

}  // namespace ZiroruVirudSpace
