#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
}

/// Rattles the view when asked to, by playing a camera object's shake animation.
class CameraShake : public Component {
public:
    Ref<Animator> CamerShakeAnimator;  ///< Needs the trigger "CameraShakeTrigger".

    void ShakeCamera();

    static void describe(Description<CameraShake>& d);
};
