/*
 * Clones the template count times on each enabling and gives each copy its own random heading.
 */
#include "game/stage/dropper.h"

#include "engine/physics/body.h"
#include "engine/scene/scene.h"

void Dropper::describe(Description<Dropper>& d) {
    SETTINGS(d, item, count, speed);
}

void Dropper::onEnable() {
    for (int i = 0; i < count; ++i) {
        // With {3, 6} a copy leaves at 3 along its heading and 6 upward.
        const Vec3 velocity = fromYaw(randomFloat(0, 360)) * Vec3(0, speed.y, speed.x);
        clone(*item, object().position()).get<Body>().velocity = velocity;
    }
}
