/*
 * Moves coins in two ways. FeiDao_UI steps towards a HUD target in screen space, one step per
 * frame, and credits its coins when the flight is over. FeiDao_UI2 is given its goal by a caller
 * and runs on tweens, a move and a scale side by side, without paying anything.
 */
#include "game/modes/arena/survival/flying_coins.h"

#include "engine/camera/camera.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"

namespace {

constexpr int kCoinValue = 20;
constexpr float kPixelsPerFrame = 40;
constexpr float kArrivalPixels = 100;
constexpr float kSmallestScale = 0.05f;
constexpr float kArcHeight = 5;

}  // namespace

void FeiDao_UI::describe(Description<FeiDao_UI>& d) {
    SETTINGS(d, target, float_shrink);
    STATE(d, asds, vectortar1);
}

void FeiDao_UI::onFirstRun() {
    asds = true;
    start(IeDer());
}

// Arriving and shrinking away both end the loop, so the coins are credited either way.
Routine FeiDao_UI::IeDer() {
    while (flyOn()) co_await nextFrame();
    asds = false;
    object().setLocalScale(Vec3(0));
    object().remove();
    GameManager::Instance().GetCoin(kCoinValue);
}

bool FeiDao_UI::flyOn() {
    const Camera& camera = *mainCamera();
    vectortar1 = camera.toScreen(object().position());
    if (distance(vectortar1, target->position()) <= kArrivalPixels) return false;
    float_shrink -= frameTime();
    // From the default 0.5 this limit is reached after about 0.45 seconds, which also ends the
    // flight of a coin too far off to arrive.
    if (float_shrink <= kSmallestScale) return false;
    object().setPosition(camera.fromScreen(stepToward(vectortar1, target->position(), kPixelsPerFrame)));
    object().setLocalScale(Vec3(float_shrink));
    return true;
}

void FeiDao_UI2::describe(Description<FeiDao_UI2>& d) {
    SETTINGS(d, tartgeT);
    OPERATIONS(d, MoveTarget, MoveTarget2);
}

void FeiDao_UI2::MoveTarget(Ref<SceneObject> trans) {
    tween::move(object(), trans->position(), 0.3f);
    swellAndVanish(1.2f, 0.1f, 0.2f);
}

void FeiDao_UI2::MoveTarget2(Ref<SceneObject> trans) {
    const Vec3 goal = trans->position();
    const Vec3 apex = blend(object().position(), goal, 0.6f) + kUp * kArcHeight;
    tween::move(object(), apex, 0.4f).then(*this, [this, goal] {
        // This runs at the apex and reads the position there. From x = 0 to a goal at x = 10 the
        // apex is at 6, and the second leg aims at 10 + 4 / 3, about 11.33.
        tween::move(object(), goal + (goal - object().position()) / 3.0f, 1);
    });
    // The swelling lasts as long as the rise, and the coin is gone after 1.3 of the flight's 1.4
    // seconds.
    swellAndVanish(0.5f, 0.4f, 0.9f);
}

void FeiDao_UI2::swellAndVanish(float scale, float swellSeconds, float vanishSeconds) {
    tween::scale(object(), scale, swellSeconds).then(*this, [this, vanishSeconds] {
        tween::scale(object(), 0.0f, vanishSeconds);
    });
}

void FeiDao_UI2::onFrame() {
    if (!tartgeT || tartgeT->shown()) return;
    // Clearing the reference makes the shrinking start once instead of on each later frame.
    tartgeT = nullptr;
    tween::scale(object(), 0.0f, 0.3f);
}
