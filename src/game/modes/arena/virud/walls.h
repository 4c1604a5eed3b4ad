#pragma once

#include "engine/physics/casts.h"
#include "game/modes/arena/layers.h"
#include "game/prelude.h"

/// The first piece of scenery or fence that would stop a charge or a knock-back.
inline std::optional<Hit> wallAhead(Vec3 from, Vec3 direction, float reach) {
    return castSphere(from, 0.2f, direction, reach, layerBit(0) | layerBit(kFenceLayer));
}
