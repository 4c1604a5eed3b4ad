#pragma once

#include "game/prelude.h"

namespace GunsModeSpace {

/// Takes a button out of use while the fill of its child "Ice" drains, in steps that are `pause` seconds apart.
Routine coolDown(Ref<SceneObject> button, float steps, float pause);

}  // namespace GunsModeSpace
