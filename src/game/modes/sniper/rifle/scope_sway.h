#pragma once

#include "engine/tween/handle.h"
#include "game/prelude.h"

namespace GunsModeSpace {

/// The sniper's breathing, which sways the camera while the scope is open and the aim is idle.
class CameraCtrl : public Component {
public:
    float douDongLess = 1;  ///< Times the sway, once steady aim is bought: less while the breath is held.

    /// Stops the sway where it is. The next one starts as soon as it may.
    void breakOffSway() { moveTweeN.stop(); }

    static void describe(Description<CameraCtrl>& d);

private:
    void onFirstRun() override;
    void onFrame() override;
    float amplitude() const;
    void drawTarget(float degrees);

    Vec3 posTarget{0};  ///< The local angles to sway to.
    Tween moveTweeN;
};

}  // namespace GunsModeSpace
