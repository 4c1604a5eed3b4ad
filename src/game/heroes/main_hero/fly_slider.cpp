/*
 * Turns drags and taps on the fly knob into flight. A drag raises the flight flags and sets
 * overDis, which onFrame hands to the hero together with isGliding; a tap clears the flags. Both
 * GameManager and the hero hold an isFly, and setFlying writes the two together.
 */
#include "game/heroes/main_hero/fly_slider.h"

#include "engine/canvas/button.h"
#include "engine/canvas/joystick.h"
#include "game/core/game_manager.h"
#include "game/heroes/main_hero/mover.h"

namespace BaseMonoManager {
namespace {

constexpr float kKnobTravel = 120;
constexpr float kFullInput = 5;
constexpr float kTapSeconds = 0.1f;  ///< A drag no longer than this still counts as a tap.

PlayerMove& hero() {
    return GameManager::Instance().player->get<PlayerMove>();
}

}  // namespace

void ZavaFlyCtrl::describe(Description<ZavaFlyCtrl>& d) {
    SETTINGS(d, joystick, buttonGlidingBtn, flyFXLeft, flyFXRight, verFix);
    STATE(d, isGliding, isStartDrag, dragTime, overDis);
    OPERATIONS(d, OnClickEvent, dragTimeToZero, land);
}

void ZavaFlyCtrl::onFirstRun() {
    buttonGlidingBtn->onClick.listen(*this, [this] { OnClickEvent(); });
    joystick->onValue.listen(*this, [this](Vec2 value) { Drag(value); });
}

void ZavaFlyCtrl::onFrame() {
    hero().MoveFly(overDis);
    hero().isGloding = isGliding;
}

void ZavaFlyCtrl::onDisable() {
    const Ref<GameManager> manager = GameManager::Existing();
    if (object().active() || !manager || !manager->isFly) return;
    // Reached only if the object itself went inactive during a flight. land must follow endDrag,
    // which leaves the jets on while isFly still holds. The closing onFrame hands the zeroed input
    // to the hero, since no further frame will.
    endDrag();
    dragTimeToZero();
    land();
    onFrame();
}

void ZavaFlyCtrl::onDragBegin(const Pointer&) {
    if (!GameManager::Instance().isFly) {
        hero().OnFitFlyClick();
        showJets(true);
    }
    isStartDrag = true;
    dragTime = 0;
}

void ZavaFlyCtrl::Drag(Vec2 value) {
    if (!isStartDrag) return;
    logDebug("({}, {})", value.x, value.y);
    dragTime += frameTime();
    setFlying(true);
    // A glide pins the knob to the centre and leaves overDis at its last value.
    if (isGliding) return knob().setLocalPosition(Vec3(0));

    const float height = std::min(std::max(value.y * kKnobTravel, verFix.x), verFix.y);
    knob().setLocalPosition({knob().localPosition().x, height, 0});
    showRising(height >= 0);
    // With the default verFix, a value.y of 0.5 gives a height of 60 and an input of 60 / 120 * 5
    // = 2.5.
    overDis = height / kKnobTravel * kFullInput;
}

void ZavaFlyCtrl::onDragEnd(const Pointer&) {
    // A click that follows the release must still see how long the drag was: at 0 it would pass
    // for a tap and land the hero.
    callLater(kTapSeconds, [this] { dragTimeToZero(); });
    endDrag();
}

void ZavaFlyCtrl::endDrag() {
    showRising(true);
    // A flick has just landed the hero by its click, and the jets would burn on while it walks.
    showJets(GameManager::Instance().isFly);
    overDis = 0;
    knob().setLocalPosition(Vec3(0));
    isStartDrag = false;
}

void ZavaFlyCtrl::onPointerClick(const Pointer&) {
    if (dragTime <= kTapSeconds) land();
}

void ZavaFlyCtrl::land() {
    logDebug("落地");
    isGliding = false;
    setFlying(false);
    showJets(false);
}

SceneObject& ZavaFlyCtrl::knob() const {
    return object().child("FlyBtn");
}

void ZavaFlyCtrl::setFlying(bool flying) {
    hero().isFly = flying;
    GameManager::Instance().isFly = flying;
    buttonGlidingBtn->object().setShown(flying);
}

void ZavaFlyCtrl::showRising(bool rising) {
    knob().child("FlyBtn").setShown(rising);
    knob().child("FlyBtn (1)").setShown(!rising);
    showJets(rising);
}

void ZavaFlyCtrl::showJets(bool shown) {
    flyFXLeft->setShown(shown);
    flyFXRight->setShown(shown);
}

}  // namespace BaseMonoManager
