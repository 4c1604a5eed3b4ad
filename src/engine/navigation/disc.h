#pragma once

#include "engine/math/vector.h"

namespace engine {

class SceneObject;

/// The room that an agent or a round obstacle takes up on the ground, as its neighbours see it during one frame.
struct Disc {
    const SceneObject* owner = nullptr;
    Vec3 center{0};
    float radius = 0;
    Vec3 velocity{0};
    bool givesWay = false;  ///< It takes its share of a push. Otherwise the other one takes all of it.
};

}  // namespace engine
