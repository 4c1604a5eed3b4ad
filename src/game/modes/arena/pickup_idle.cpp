/*
 * Starts one endless tween on a pickup, a turn or a pulse, and keeps no handle to it.
 */
#include "game/modes/arena/pickup_idle.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

void startIdleMotion(SceneObject& object, PickupMotion motion) {
    if (motion == PickupMotion::ROTATE) {
        // Linear easing keeps the turn at an even 90 degrees a second across each repeat.
        tween::turnBy(object, kUp * 360.0f, 4).ease(Ease::Linear).repeat();
    } else {
        tween::scale(object, 2.0f, 1).ease(Ease::Linear).backAndForth();
    }
}
