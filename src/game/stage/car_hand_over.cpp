#include "game/stage/car_hand_over.h"

#include "engine/camera/camera_rig.h"
#include "engine/particles/particles.h"
#include "engine/physics/casts.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/camera/orbit_camera.h"
#include "game/camera/view_drag.h"
#include "game/core/game_manager.h"
#include "game/heroes/stick_mover.h"
#include "game/world/aim/aim_layer.h"
#include "game/world/props/destructible_car.h"
#include "game/world/traffic/player_car.h"
#include "game/world/traffic/traffic_car.h"

namespace {

constexpr float kDoorStep = 2.2f;
constexpr float kDoorHeight = 1.08f;  ///< Over the car's origin.
constexpr float kViewFollowing = 4;   ///< The share of its lag that the view makes up per second.
constexpr float kCameraMoveSeconds = 0.5f;

SceneObject& hero() {
    return *GameManager::Instance().player;
}

StickMover& heroMover() {
    return hero().get<StickMover>();
}

bool isWhole(const SceneObject& car) {
    return car.get<CarCtrl>().HP > 0;
}

}  // namespace

void CarHandOver::describe(Description<CarHandOver>& d) {
    SETTINGS(d, reach, seatHeight, offer, mechOffer, footControls, onTaken, onGivenBack);
    SETTINGS(d, aimLayer, view, rig, cameraOffset, orbit, orbitDistance);
    STATE(d, car, driving);
    OPERATIONS(d, Take, GiveBack);
}

void CarHandOver::onFrame() {
    offer->setShown(static_cast<bool>(carInReach()));
    if (!driving) return;
    if (!car || !isWhole(car->object())) return GiveBack();
    declineMech();
    hero().setPosition(car->object().position() + kUp * seatHeight);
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
    if (driving || game.isFly || game.IS || game.isLayzer || !heroMover().isOnFoot()) return {};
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
    heroMover().seated = isSeated;
    // As a trigger the hero is out of the car's way, and still passes checkpoints and picks up coins.
    hero().get<Collider>().setTrigger(isSeated);
    if (isSeated) {
        putAway();
    } else {
        bringBack();
    }
    carriesSmoke(isSeated);
    stepViewBack(isSeated);
}

void CarHandOver::carriesSmoke(bool isSeated) {
    // Left behind in the world, the smoke of a damaged car would drift back through the view that follows it.
    if (isSeated) {
        for (const Ref<Particles> smoke : car->object().findAllBelow<Particles>(SceneObject::Search::All)) {
            if (!smoke->looping || smoke->local) continue;
            smoke->local = true;
            smokeCarried_.push_back(smoke);
        }
        return;
    }
    for (const Ref<Particles> smoke : smokeCarried_) {
        if (smoke) smoke->local = false;
    }
    smokeCarried_.clear();
}

void CarHandOver::stepViewBack(bool isSeated) {
    if (rig) {
        if (isSeated && walkingOffset_ == Vec3(0)) walkingOffset_ = rig->shot.offset;
        tween::value(*rig, rig->shot.offset, isSeated ? cameraOffset : walkingOffset_, kCameraMoveSeconds);
    }
    if (!orbit) return;
    if (isSeated) {
        orbit->standBack(orbitDistance, orbit->height);
    } else {
        orbit->standBackNoMore();
    }
}

void CarHandOver::putAway() {
    for (const Ref<SceneObject> control : footControls) {
        if (!control->shown()) continue;
        control->hide();
        controlsPutAway_.push_back(control);
    }
    // Its figure and what it carries ...
    const SceneObject& rider = hero();
    for (const Ref<Renderer> look : rider.findAllBelow<Renderer>(SceneObject::Search::All)) {
        if (!look->enabled()) continue;
        look->setEnabled(false);
        looksPutAway_.push_back(look);
    }
    // ... and what it keeps giving off. A puff that has begun fades by itself.
    for (const Ref<Particles> trail : rider.findAllBelow<Particles>()) {
        if (!trail->enabled() || !trail->looping || !trail->emitting()) continue;
        trail->setEnabled(false);
        trailsPutAway_.push_back(trail);
    }
}

void CarHandOver::bringBack() {
    for (const Ref<SceneObject> control : controlsPutAway_) {
        if (control) control->show();
    }
    for (const Ref<Renderer> look : looksPutAway_) {
        if (look) look->setEnabled(true);
    }
    for (const Ref<Particles> trail : trailsPutAway_) {
        if (!trail) continue;
        trail->setEnabled(true);
        if (!trail->emitting()) trail->play(Particles::Reach::Alone);
    }
    controlsPutAway_.clear();
    looksPutAway_.clear();
    trailsPutAway_.clear();
}

void CarHandOver::stepOut() const {
    const Vec3 left = -hero().right() * kDoorStep;
    const Vec3 door = hero().position() + kUp * (kDoorHeight - seatHeight);
    hero().moveBy(castRay(door, left, kDoorStep + 1) ? -left : left);
}
