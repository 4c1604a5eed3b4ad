#include "game/stage/car_hand_over.h"

#include "engine/camera/camera_rig.h"
#include "engine/physics/casts.h"
#include "engine/render/figure.h"
#include "engine/tween/tween.h"
#include "game/camera/view_drag.h"
#include "game/core/game_manager.h"
#include "game/world/aim/aim_layer.h"
#include "game/world/props/destructible_car.h"
#include "game/world/traffic/player_car.h"
#include "game/world/traffic/traffic_car.h"

namespace {

constexpr float kSeatHeight = 1.08f;  ///< As high as the hero stands, so that it never takes itself for falling.
constexpr float kDoorStep = 2.2f;
constexpr float kViewFollowing = 4;  ///< The share of its lag that the view makes up per second.
constexpr float kCameraMoveSeconds = 0.5f;

SceneObject& hero() {
    return *GameManager::Instance().player;
}

bool isWhole(const SceneObject& car) {
    return car.get<CarCtrl>().HP > 0;
}

}  // namespace

void CarHandOver::describe(Description<CarHandOver>& d) {
    SETTINGS(d, reach, offer, mechOffer, onTaken, onGivenBack, aimLayer, view, rig, cameraOffset);
    STATE(d, car, driving);
    OPERATIONS(d, Take, GiveBack);
}

void CarHandOver::onFrame() {
    offer->setShown(static_cast<bool>(carInReach()));
    if (!driving) return;
    if (!car || !isWhole(car->object())) return GiveBack();
    declineMech();
    hero().setPosition(car->object().position() + kUp * kSeatHeight);
    hero().setRotation(fromYaw(yawOf(car->object().forward())));
    view->turnToward(hero().angles().y, kViewFollowing * frameTime());
}

void CarHandOver::declineMech() const {
    GameManager::Instance().IS = nullptr;
    mechOffer->hide();
}

Ref<TrafficCar> CarHandOver::carInReach() const {
    const GameManager& game = GameManager::Instance();
    // The mech's offer has the same key.
    if (driving || game.isFly || game.IS || game.isLayzer) return {};
    Ref<TrafficCar> nearest;
    float least = reach;
    for (const Ref<SceneObject> candidate : game.carList) {
        const float away = candidate->distanceTo(hero());
        if (away >= least || !candidate->find<TrafficCar>() || !isWhole(*candidate)) continue;
        nearest = candidate->get<TrafficCar>();
        least = away;
    }
    return nearest;
}

void CarHandOver::Take() {
    const Ref<TrafficCar> chosen = carInReach();
    if (!chosen) return;
    car = chosen;
    car->StopCar();
    // It has most likely stopped for the hero, and nothing else would clear that while it is driven.
    car->canmove = true;

    // The nearest target of all would be the car itself.
    walkingLockRange_ = std::exchange(aimLayer->crosshairsFollowDis, 0);
    if (walkingOffset_ == Vec3(0)) walkingOffset_ = rig->shot.offset;
    setSeated(true);
    onTaken();
}

void CarHandOver::GiveBack() {
    if (!driving) return;
    if (car) {
        car->object().get<PlayerCar>().switchOff();
        if (isWhole(car->object())) car->ReStart();
    }
    car = nullptr;
    aimLayer->crosshairsFollowDis = walkingLockRange_;
    stepOut();
    setSeated(false);
    onGivenBack();
}

void CarHandOver::setSeated(bool isSeated) {
    driving = isSeated;
    hero().findBelow<Figure>()->setEnabled(!isSeated);
    // As a trigger the hero is out of the car's way, and still passes checkpoints and picks up coins.
    hero().get<Collider>().setTrigger(isSeated);
    tween::value(*rig, rig->shot.offset, isSeated ? cameraOffset : walkingOffset_, kCameraMoveSeconds);
}

void CarHandOver::stepOut() const {
    const Vec3 left = -hero().right() * kDoorStep;
    hero().moveBy(castRay(hero().position(), left, kDoorStep + 1) ? -left : left);
}
