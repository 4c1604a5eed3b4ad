#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Switches a vehicle's lamps. Each group is an object that is shown while it is lit, and may be left out.
class VehicleLights : public Component {
public:
    enum class Blinker { Off, Left, Right };

    Ref<SceneObject> mainLamps;
    Ref<SceneObject> brakeLamps;
    Ref<SceneObject> reverseLamps;
    Ref<SceneObject> leftLamps;
    Ref<SceneObject> rightLamps;
    float blinkPeriod = 0.7f;  ///< Seconds for once on and off.

    void allOff();
    void setMain(bool lit) { light(mainLamps, lit); }
    void setBrake(bool lit) { light(brakeLamps, lit); }
    void setReverse(bool lit) { light(reverseLamps, lit); }
    void setBlinker(Blinker side);
    /// Keeps the blinker going: call it every frame.
    void blink();

    static void describe(Description<VehicleLights>& d);

private:
    static void light(Ref<SceneObject> lamps, bool lit);
    void showBlinker() const;

    Blinker blinker_ = Blinker::Off;
    float blinkTime_ = 0;  ///< Seconds into the period.
};

}  // namespace engine
