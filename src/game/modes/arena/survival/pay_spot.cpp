/*
 * Drains the player's coins into a spot frame by frame, and opens the spot once nothing is left to
 * pay. A frame within reach sizes a step from the full price, takes what the balance covers,
 * throws a coin for show unless the step is the last, and redraws the progress. Separately, a door
 * that is disabled takes itself off the wave controller's list.
 */
#include "game/modes/arena/survival/pay_spot.h"

#include "engine/tween/tween.h"
#include "game/modes/arena/survival/flying_coins.h"
#include "game/modes/arena/survival/wave_controller.h"
#include "game/ui/widgets.h"

namespace {

constexpr float kReach = 5;
constexpr int kStepsPerPrice = 20;
constexpr float kCoinSeconds = 5;
constexpr float kOpenDoorHeight = 5.46f;
constexpr float kClosedDoorHeight = 1.888f;
constexpr float kDoorSeconds = 0.5f;

void moveDoors(const List<Ref<SceneObject>>& doors, float height) {
    for (const Ref<SceneObject>& door : doors) tween::moveLocal(door, tween::Axis::Y, height, kDoorSeconds);
}

}  // namespace

void AreaDoorCtrl::onDisable() {
    SurvivalSpace::SurLvCtrl::Instance().doorYinDaoS.remove(object());
}

void PayBuyIsLandUI::describe(Description<PayBuyIsLandUI>& d) {
    SETTINGS(d, defcultNeedCoin, needCoin, hideGO, showGO, OpenDoor, CloseDoor, targetIsLand);
    d.expects("a price above 0", [](const PayBuyIsLandUI& spot) { return spot.defcultNeedCoin > 0; });
}

void PayBuyIsLandUI::onFrame() {
    const SceneObject& player = *GameManager::Instance().player;
    if (object().distanceTo(player) >= kReach) return;
    // A price of 1000 goes in steps of 50, over 20 frames. A price of 7 would give a step of 0, so
    // the floor of 1 spreads it over 7 frames.
    const int step = std::max(defcultNeedCoin / kStepsPerPrice, 1);
    // Worked out before the payment, because `take` changes needCoin.
    const bool lastStep = needCoin <= step;
    take(std::min(step, needCoin));
    if (!lastStep) throwCoin(player);
    if (needCoin == 0) open();
    showProgress();
}

void PayBuyIsLandUI::take(int amount) {
    GameManager& game = GameManager::Instance();
    // With a step of 50 and 30 coins in hand, 30 are paid and the rest stays due. What is due
    // falls only if the withdrawal is accepted.
    const int paid = std::min(amount, game.GetCoin());
    if (game.GetCoin(-paid)) needCoin -= paid;
}

void PayBuyIsLandUI::throwCoin(const SceneObject& player) {
    SceneObject& coin = clone(player.child("Coin"), player.position());
    coin.show();
    FeiDao_UI2& flight = coin.get<FeiDao_UI2>();
    flight.MoveTarget2(object());
    // The path is already fixed by the call above. This only lets the coin shrink early when
    // `open` hides the spot.
    flight.tartgeT = object();
    coin.removeAfter(kCoinSeconds);
}

void PayBuyIsLandUI::open() {
    object().hide();
    for (const Ref<SceneObject>& hidden : hideGO) hidden->hide();
    for (const Ref<SceneObject>& shown : showGO) shown->show();
    moveDoors(OpenDoor, kOpenDoorHeight);
    moveDoors(CloseDoor, kClosedDoorHeight);
}

void PayBuyIsLandUI::showProgress() {
    // The full price is the divisor, hence the check in `describe`. With 250 left of 1000 the fill
    // is 0.75.
    imageAt(object(), "File").fill = 1 - static_cast<float>(needCoin) / static_cast<float>(defcultNeedCoin);
    labelAt(object(), "Text").text = std::to_string(needCoin);
}
