#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace engine {

/// The point of the current map's walkable ground that is nearest to `point`, however far; none without a map.
std::optional<Vec3> nearestWalkablePoint(const Vec3& point);

}  // namespace engine
