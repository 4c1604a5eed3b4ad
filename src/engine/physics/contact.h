#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// Two solid colliders touch, as one of the two sides sees it. A collider's object is told, and so is its body's.
struct Contact {
    Collider& collider;   ///< The other side's.
    SceneObject& object;  ///< The one that carries that collider.
    Vec3 point;
    Vec3 normal;  ///< Out of the other side, toward the one that is told.
};

}  // namespace engine
