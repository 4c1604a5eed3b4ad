#pragma once

#include "engine/scene/event.h"
#include "game/prelude.h"

namespace engine {
class CameraRig;
class Particles;
class Renderer;
}  // namespace engine
namespace BaseMonoManager {
class SecoundUi;
namespace CameraSpece {
class CameraFollow;
class DraggedView;
}  // namespace CameraSpece
}  // namespace BaseMonoManager
class TrafficCar;

/// Offers the nearest car to a hero on foot. While it is driven, the hero rides along unseen, its own controls make
/// way for the car's, and the view follows.
class CarHandOver : public Component {
public:
    float reach = 7;             ///< From the hero to the car's middle: enough for one that has stopped for the hero.
    float seatHeight = 1.08f;    ///< Of the hero's origin over the car's: as high as it is when it stands.
    Ref<SceneObject> offer;      ///< Shown while there is a car to take.
    Ref<SceneObject> mechOffer;  ///< Kept hidden from a hero who drives past the mech.
    /// The hero's controls on foot: hidden while it drives, and those that were shown come back when it gets out.
    List<Ref<SceneObject>> footControls;
    Event<> onTaken;
    Event<> onGivenBack;

    Ref<BaseMonoManager::SecoundUi> aimLayer;
    Ref<BaseMonoManager::CameraSpece::DraggedView> view;  ///< Turned after the car.
    // One of the two keeps further back from a car than from a hero on foot.
    Ref<CameraRig> rig;
    Vec3 cameraOffset{0, 0.6f, -11};  ///< The rig's, while driving.
    Ref<BaseMonoManager::CameraSpece::CameraFollow> orbit;
    float orbitDistance = 10;  ///< The orbiting camera's, while driving.

    void Take();
    void GiveBack();

    static void describe(Description<CarHandOver>& d);

private:
    void onFrame() override;
    void declineMech() const;
    Ref<TrafficCar> carInReach() const;
    void setSeated(bool isSeated);
    void stepViewBack(bool isSeated);
    /// While it is driven, what the car gives off goes along with it.
    void carriesSmoke(bool isSeated);
    /// Hides the hero's controls on foot, and the hero with all that it shows.
    void putAway();
    /// Shows again what putAway hid.
    void bringBack();
    void stepOut() const;

    Ref<TrafficCar> car;
    bool driving = false;  ///< Outlasts `car` if that is removed.
    float walkingLockRange_ = 0;
    Vec3 walkingOffset_{0};
    List<Ref<SceneObject>> controlsPutAway_;
    List<Ref<Renderer>> looksPutAway_;
    List<Ref<Particles>> trailsPutAway_;
    List<Ref<Particles>> smokeCarried_;
};
