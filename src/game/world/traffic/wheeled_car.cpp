/*
 * Lays out the running gear's settings, and poses a visible wheel at the position and rotation of
 * its physics wheel's hub.
 */
#include "game/world/traffic/wheeled_car.h"

#include "engine/physics/wheel.h"
#include "engine/scene/scene.h"

void AxleInfo::describe(Description<AxleInfo>& d) {
    SETTINGS(d, leftWheel, rightWheel, motor, steering);
}

void WheeledCar::describe(Description<WheeledCar>& d) {
    SETTINGS(d, axleInfos, centerOfMass, maxMotorTorque, maxSteeringAngle, doorOpen);
}

void WheeledCar::ApplyLocalPositionToVisuals(const Wheel& wheel) {
    if (wheel.object().childCount() == 0) return;
    SceneObject& visual = wheel.object().child(0);
    visual.setPosition(wheel.hubPosition());
    visual.setRotation(wheel.hubRotation());
}
