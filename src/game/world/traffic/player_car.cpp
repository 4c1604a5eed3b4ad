/*
 * Turns the pedal and steering values of PhoneCtrl into wheel torque and angle at each physics
 * step, and key presses into light switches at each frame. takeOver() starts this and switchOff()
 * ends it. The physics step also works out brake and reverse, which the frame passes on to the
 * lights.
 */
#include "game/world/traffic/player_car.h"

#include "engine/navigation/agent.h"
#include "engine/physics/body.h"
#include "engine/physics/wheel.h"
#include "engine/platform/input.h"
#include "engine/render/vehicle_lights.h"
#include "engine/scene/scene.h"
#include "game/world/traffic/drive_buttons.h"

namespace {

constexpr float kCreepSpeed = 0.1f;  ///< Rolling back more slowly than this is not reversing.

}  // namespace

void PlayerCar::describe(Description<PlayerCar>& d) {
    d.extends<WheeledCar>();
    STATE(d, phoneCtrl, mainLights, brake, reverse, blinkLeft, blinkRifgt);
}

void PlayerCar::takeOver() {
    object().get<Body>().frozen = Frozen::nothing;
    object().get<Agent>().setEnabled(false);
    object().child("Wheels").show();
    setEnabled(true);
}

void PlayerCar::onFirstRun() {
    takeOver();
    phoneCtrl = findNamed("MainPanel")->child("DriveUI").get<PhoneCtrl>();
    rb = object().get<Body>();
    rb->setMassCenter(centerOfMass->localPosition());
    lightsComponent = object().get<VehicleLights>();
    lightsComponent->allOff();
}

void PlayerCar::switchOff() {
    setEnabled(false);
    turnWheels(0, 0);
    mainLights = blinkLeft = blinkRifgt = false;
    // Fetched anew, because lightsComponent stays empty until the first run.
    object().get<VehicleLights>().allOff();
}

void PlayerCar::onPhysicsStep() {
    const float motor = maxMotorTorque * phoneCtrl->horizontalInput;
    // At a standstill this is 0.1: reverse stays off, and a pedal held back shows as braking until
    // the car rolls back faster than 0.1.
    const float ahead = dot(rb->velocity, object().forward()) + kCreepSpeed;
    reverse = ahead < 0;
    brake = motor * ahead < 0;
    turnWheels(motor, maxSteeringAngle * phoneCtrl->verticalInput);
}

void PlayerCar::turnWheels(float motor, float steering) const {
    for (const AxleInfo& axle : axleInfos) {
        for (const Ref<Wheel> wheel : {axle.leftWheel, axle.rightWheel}) {
            if (axle.steering) wheel->steering = steering;
            if (axle.motor) wheel->motorTorque = motor;
            // Runs for undriven and unsteered axles too, so that their visible wheels follow.
            ApplyLocalPositionToVisuals(*wheel);
        }
    }
}

void PlayerCar::onFrame() {
    if (input().keyPressed("Space")) {
        mainLights = !mainLights;
        lightsComponent->setMain(mainLights);
    }
    if (input().keyPressed("Q")) toggleBlinker(blinkLeft, blinkRifgt);
    if (input().keyPressed("E")) toggleBlinker(blinkRifgt, blinkLeft);
    lightsComponent->setBrake(brake);
    lightsComponent->setReverse(reverse);
    lightsComponent->blink();
}

// The parameters are the two blink fields themselves, so clearing the other side keeps both from
// blinking. Q while the right blinks gives Left; Q again gives Off.
void PlayerCar::toggleBlinker(bool& side, bool& otherSide) {
    side = !side;
    otherSide = false;
    using enum VehicleLights::Blinker;
    lightsComponent->setBlinker(blinkLeft ? Left : blinkRifgt ? Right : Off);
}
