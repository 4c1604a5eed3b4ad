/*
 * Presents an obstacle to the crowd either as a disc or as a box to cut from the mesh. The box is
 * withheld while the object moves, which needs standingWall() to be asked once per frame, as each
 * call compares the object's matrix with the last one.
 */
#include "engine/navigation/obstacle.h"

#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

/// How long a wall that has moved must rest before it is cut out again, since cutting is dear.
constexpr int kSettlingFrames = 15;

}  // namespace

void Obstacle::describe(Description<Obstacle>& d) {
    SETTINGS(d, kind, radius, size, center);
}

void Obstacle::onEnable() {
    // Forgetting the old place lets a wall count as settled at its first frame after enabling.
    lastPlace_.reset();
    framesToSettle_ = 0;
    roster<Obstacle>().join(*this);
}

void Obstacle::onDisable() {
    roster<Obstacle>().leave(*this);
}

Disc Obstacle::disc() const {
    const Vec3 scale = abs(object().worldScale());
    return {.owner = &object(), .center = object().toWorld(center), .radius = radius * std::max(scale.x, scale.z)};
}

std::optional<Block> Obstacle::standingWall(float thinnest) {
    const Mat4& place = object().matrix();
    const bool moved = lastPlace_ && *lastPlace_ != place;
    lastPlace_ = place;
    // A move sets 15, and each still frame takes one off, so the wall returns on the 15th still
    // frame.
    framesToSettle_ = moved ? kSettlingFrames : std::max(framesToSettle_ - 1, 0);

    const Vec3 measures = abs(size * object().worldScale());
    if (framesToSettle_ > 0 || measures == Vec3(0)) return std::nullopt;
    const Vec3 halfSize = max(measures, Vec3(thinnest, 0, thinnest)) / 2.0f;
    return Block{Shape::box(object().toWorld(center), halfSize, object().rotation()).corners()};
}

}  // namespace engine
