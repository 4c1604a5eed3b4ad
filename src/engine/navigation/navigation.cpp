/*
 * Answers a position query from the live mesh of the current area, so standing walls count, and
 * passes a missing ground or point on as an empty result.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/area.h"
#include "engine/navigation/ground.h"

namespace engine {

std::optional<Vec3> nearestWalkablePoint(const Vec3& point) {
    Ground* ground = NavigationArea::currentGround();
    const std::optional<MeshPoint> nearest = ground ? ground->mesh().nearest(point) : std::nullopt;
    return nearest ? std::optional(nearest->position) : std::nullopt;
}

}  // namespace engine
