#pragma once

#include "game/prelude.h"

namespace engine {
class Wheel;
}

struct AxleInfo {
    Ref<Wheel> leftWheel;
    Ref<Wheel> rightWheel;
    bool motor = false;
    bool steering = false;

    static void describe(Description<AxleInfo>& d);
};

/// A car's running gear, which both of its drivers describe. Only the player's drives by it.
class WheeledCar : public Component {
public:
    List<AxleInfo> axleInfos;
    Ref<SceneObject> centerOfMass;  ///< A child of the car.
    float maxMotorTorque = 0;       ///< On each driven wheel, at full pedal.
    float maxSteeringAngle = 0;     ///< Degrees.

    // Never read in play.
    Ref<SceneObject> doorOpen;

    /// Poses the visible wheel, which is the first child of `wheel`, if it has one.
    static void ApplyLocalPositionToVisuals(const Wheel& wheel);

    static void describe(Description<WheeledCar>& d);
};
