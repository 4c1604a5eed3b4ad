#pragma once

#include "game/world/traffic/wheeled_car.h"

namespace engine {
class Body;
class VehicleLights;
}  // namespace engine
class PhoneCtrl;

/// Drives a car by the HUD's driving buttons for as long as it is enabled. Space, Q and E work the lights.
class PlayerCar : public WheeledCar {
public:
    Ref<PhoneCtrl> phoneCtrl;

    /// Takes the car off its agent, and sets it on its own wheels.
    void takeOver();
    /// Disables it with the motor and the lights off. Merely disabled, it leaves them as they are.
    void switchOff();

    static void describe(Description<PlayerCar>& d);

private:
    void onFirstRun() override;
    void onPhysicsStep() override;
    void onFrame() override;

    void turnWheels(float motor, float steering) const;
    void toggleBlinker(bool& side, bool& otherSide);

    Ref<VehicleLights> lightsComponent;
    Ref<Body> rb;
    bool mainLights = false;
    bool brake = false;
    bool reverse = false;
    bool blinkLeft = false;
    bool blinkRifgt = false;
};

/// Marks a car's fuel tank. It does nothing.
class OilCtrl : public Component {};
