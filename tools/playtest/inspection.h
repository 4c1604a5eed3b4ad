#pragma once

// Looks at the whole scene at once.

#include "engine/scene/scene_object.h"

namespace playtest {

/// A hash of every object's place, activity and described fields: equal for runs that went the same way.
std::string sceneDigest();

/// One line for each object from `top` down, or of the whole scene without one.
std::string treeText(const engine::SceneObject* top);

}  // namespace playtest
