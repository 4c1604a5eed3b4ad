#pragma once

// What a player does with an eye on the screen. Both stop early when their target is removed.

#include "engine/scene/scene_object.h"
#include "playtest/run.h"

namespace playtest {

/// Holds the stick toward the target, as the camera sees it, until the player is there or the time is up.
void walk(Run& run, Ref<SceneObject> target, float seconds);

/// Drags the view until the target is in its middle, or as near to it as the view goes.
void aim(Run& run, Ref<SceneObject> target);

}  // namespace playtest
