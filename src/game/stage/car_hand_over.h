#pragma once

#include "engine/scene/event.h"
#include "game/prelude.h"

namespace engine {
class CameraRig;
}
namespace BaseMonoManager {
class SecoundUi;
namespace CameraSpece {
class DraggedView;
}
}  // namespace BaseMonoManager
class TrafficCar;

/// Offers the nearest car to a hero on foot. While it is driven, the hero rides along unseen and the view follows.
class CarHandOver : public Component {
public:
    float reach = 7;             ///< From the hero to the car's middle: enough for one that has stopped for the hero.
    Ref<SceneObject> offer;      ///< Shown while there is a car to take.
    Ref<SceneObject> mechOffer;  ///< Kept hidden from a hero who drives past the mech.
    Event<> onTaken;
    Event<> onGivenBack;

    Ref<BaseMonoManager::SecoundUi> aimLayer;
    Ref<BaseMonoManager::CameraSpece::DraggedView> view;
    Ref<CameraRig> rig;
    Vec3 cameraOffset{0, 0.6f, -11};  ///< The rig's, while driving.

    void Take();
    void GiveBack();

    static void describe(Description<CarHandOver>& d);

private:
    void onFrame() override;
    void declineMech() const;
    Ref<TrafficCar> carInReach() const;
    void setSeated(bool isSeated);
    void stepOut() const;

    Ref<TrafficCar> car;
    bool driving = false;  ///< Outlasts `car` if that is removed.
    float walkingLockRange_ = 0;
    Vec3 walkingOffset_{0};
};
