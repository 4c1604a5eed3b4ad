#pragma once

#include <string>
#include <variant>

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace engine {

class SceneObject;

/// What a named message, a binding or an animation event may carry: nothing, or one value. Enums travel as `int`.
using Value = std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Ref<SceneObject>>;

}  // namespace engine
