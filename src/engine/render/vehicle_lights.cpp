/*
 * Lamps are lit by showing their objects, and the blinker follows a timer that setBlinker restarts
 * and blink moves on.
 */
#include "engine/render/vehicle_lights.h"

#include "engine/scene/scene.h"

namespace engine {

void VehicleLights::describe(Description<VehicleLights>& d) {
    SETTINGS(d, mainLamps, brakeLamps, reverseLamps, leftLamps, rightLamps, blinkPeriod);
    d.expects("a blink period above 0", [](const VehicleLights& lights) { return lights.blinkPeriod > 0; });
}

void VehicleLights::allOff() {
    setMain(false);
    setBrake(false);
    setReverse(false);
    setBlinker(Blinker::Off);
}

void VehicleLights::setBlinker(Blinker side) {
    blinker_ = side;
    blinkTime_ = 0;
    showBlinker();
}

void VehicleLights::blink() {
    // With a period of 0.7, a time of 0.69 and a frame of 0.03 wrap round to 0.02, which is in the
    // lit first half. The period must be above 0 for the remainder to exist.
    blinkTime_ = std::fmod(blinkTime_ + frameTime(), blinkPeriod);
    showBlinker();
}

void VehicleLights::showBlinker() const {
    const bool lit = blinkTime_ < blinkPeriod / 2;
    light(leftLamps, lit && blinker_ == Blinker::Left);
    light(rightLamps, lit && blinker_ == Blinker::Right);
}

void VehicleLights::light(Ref<SceneObject> lamps, bool lit) {
    if (lamps) lamps->setShown(lit);
}

}  // namespace engine
