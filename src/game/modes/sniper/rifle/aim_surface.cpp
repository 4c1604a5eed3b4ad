/*
 * Turns drags into aiming and taps into scope changes, and walks a new player through three hints.
 * downTime ties the two gestures together: dragging adds to it, and a click that finds too much of
 * it is no tap. The hints advance by which of them is showing, the first on a tap or ToggleScope,
 * the others from onFrame. When the last has faded, the first level is loaded and started here.
 */
#include "game/modes/sniper/rifle/aim_surface.h"

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "game/modes/sniper/hud/marker.h"
#include "game/modes/sniper/level_controller.h"
#include "game/modes/sniper/protected_character.h"
#include "game/modes/sniper/rifle/rifle.h"

namespace GunsModeSpace {
namespace {

constexpr float kAimPerPixel = 0.3f;
constexpr float kLensRadius = 350;  ///< Pixels. A tap on the open lens does not close it.
constexpr float kLongestTap = 0.07f;
// Equal to the distance that she may stray before she walks back, so an idle drift within it does
// not hold up the hint.
constexpr float kNearPost = 2;
constexpr float kLastHintTime = 3;

bool isJaneInPlaceAndInSight() {
    const JaneCtr& jane = GunLvCtrl::Instance().jane->get<JaneCtr>();
    // Her marker is kept within `dis` pixels of the centre, so one at the rim means that she is
    // out of view. The 1 is slack: with 200, 199 already counts as the rim.
    const bool markerPinned = length(jane.xifuUI->localPosition()) >= jane.dis - 1;
    return jane.object().distanceTo(*jane.movePos) <= kNearPost && !markerPinned;
}

}  // namespace

void CameraRotate::describe(Description<CameraRotate>& d) {
    SETTINGS(d, playerCtrl, tips_1, tips_2, tips_3, isFirstGame);
    STATE(d, downTime, _desTime);
    OPERATIONS(d, ToggleScope);
}

void CameraRotate::onDrag(const Pointer& pointer) {
    // Grows only with drag events. At 60 frames a second and one event a frame, four give 0.067
    // seconds and still pass as a tap; five give 0.083 and do not.
    downTime += frameTime();
    playerCtrl->Move(pointer.delta * kAimPerPixel);
}

void CameraRotate::onDragEnd(const Pointer&) {
    downTime = 0;
    playerCtrl->Move(Vec2(0));
}

void CameraRotate::onPointerClick(const Pointer& pointer) {
    GunLvCtrl& level = GunLvCtrl::Instance();
    const bool onLens = level.isBreathe && distance(pointer.position, screenCenter()) < kLensRadius;
    // Needs the click to arrive before onDragEnd, which sets downTime back to 0.
    if (onLens || downTime > kLongestTap) return;
    passFirstHint();
    level.ChangIsOpenLen();
}

void CameraRotate::ToggleScope() {
    passFirstHint();
    GunLvCtrl& level = GunLvCtrl::Instance();
    // Closes directly, and so works even when the view's middle shows nothing that a ray can
    // strike.
    level.isBreathe ? level.CloseLen() : level.toggleScopeAt(screenCenter());
}

void CameraRotate::passFirstHint() {
    // Without the test for the first hint, any later tap would bring the second one back.
    if (!isFirstGame || !tips_1->shown()) return;
    tips_1->hide();
    tips_2->show();
}

void CameraRotate::onFrame() {
    if (!isFirstGame) return;
    if (tips_2->shown() && isJaneInPlaceAndInSight()) {
        tips_2->hide();
        tips_3->show();
    }
    if (tips_3->shown()) fadeLastHint();
}

void CameraRotate::fadeLastHint() {
    _desTime += frameTime();
    float& opacity = tips_3->parent()->get<CanvasGroup>().opacity;
    // Full opacity takes 3 seconds to reach 0, the same span that _desTime measures, so the level
    // begins as the hint vanishes.
    opacity = clamp01(opacity - frameTime() / kLastHintTime);
    if (_desTime > kLastHintTime) beginFirstLevel();
}

void CameraRotate::beginFirstLevel() {
    tips_2->parent()->hide();
    // Ends the work of onFrame, so the level is not begun twice.
    isFirstGame = false;

    const SceneObject& panel = *object().parent();
    for (const char* path : {"MessionBord", "JieSuan", "JieSuan/NextLevelShow"}) panel.child(path).show();
    panel.child("JieSuan").get<Animator>().setEnabled(true);
    // Loads the timers before GameStart is set. With empty timers and no zombies, EnemyInfo would
    // take the level for won.
    GunLvCtrl::Instance().InitLevel();
    GunLvCtrl::Instance().GameStart = true;
}

}  // namespace GunsModeSpace
