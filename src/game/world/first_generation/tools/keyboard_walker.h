#pragma once

#include "game/prelude.h"

namespace engine {
class Character;
}

/// A character for trying out a map: it walks by the movement keys, jumps with Space and sprints with Shift and W.
/// One that falls off the world comes back at the object "PlayResurrectionPoints".
class TaskPlayer : public Component {
public:
    float Movespeed = 3;  ///< Scales all of its movement, the vertical too.
    float Sprintspeed = 5;
    float jumpPower = 2.2f;
    float gravity = 7;
    float MaxFallNoDamage = 3;  ///< What a fall exceeds this by is logged. It never hurts.

    // Never read in play.
    float mousespeed = 3;
    float minmouseY = -60;
    float maxmouseY = 65;
    float RotationY = 0;  ///< Kept within the two above.
    Ref<SceneObject> agretctCamera;
    Vec2 m_screenpos{0};  ///< Where the last lone touch began.

    static void describe(Description<TaskPlayer>& d);

private:
    void onFirstRun() override;
    void onPhysicsStep() override;
    void pushOffGround();
    void switchSprint();

    Ref<Character> playerController;
    Ref<SceneObject> PlayResurrectionPoints;
    Vec3 direction{0};          ///< The current move, along its own axes.
    float RotationX = 0;        ///< Its heading.
    float RecordMovespeed = 0;  ///< What these two are outside a sprint.
    float Recordgravity = 0;
    float RecordHeight = 0;  ///< The highest that it has been since it last stood.
};
