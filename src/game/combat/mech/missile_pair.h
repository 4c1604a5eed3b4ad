#pragma once

#include "game/prelude.h"

/// The two missiles of a mech's salvo, from their launch to their release. One that is removed meanwhile is skipped.
class MissilePair {
public:
    /// The children of each launch point are the waypoints of its missile's fan-out.
    MissilePair(const SceneObject& model, SceneObject& leftPoint, SceneObject& rightPoint);

    /// Steers them along their waypoints, then stops and arms them.
    Routine fanOut();
    void homeOn(SceneObject& target, bool isPlayer);
    void face(const Vec3& point);
    void pushForward(float force);

private:
    struct Launch {
        Ref<SceneObject> missile;
        Ref<SceneObject> point;
    };

    List<Launch> flying() const;

    List<Launch> launches_;
};
