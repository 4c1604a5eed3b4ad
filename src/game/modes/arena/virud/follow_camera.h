#pragma once

#include "game/prelude.h"

namespace ZiroruVirudSpace {

/// A camera that keeps the distance from the player at which it started, and never turns.
class BE_CameraFloow : public Component {
public:
    float duration = 0;       ///< Seconds that a shake lasts.
    float shakeStrenght = 0;  ///< Its widest swing.

    void ShakeCamera();

    static void describe(Description<BE_CameraFloow>& d);

private:
    void onFirstRun() override;
    void onLateFrame() override;

    Vec3 offset{0};
    Ref<SceneObject> shaken_;  ///< Takes the shakes, which following the player would wipe out.
};

}  // namespace ZiroruVirudSpace
