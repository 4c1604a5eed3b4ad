#pragma once

#include "game/heroes/swinger/climb_limbs.h"
#include "game/prelude.h"

namespace engine {
struct Hit;
}

namespace Modularity {

/// Moves a hero over a wall from hold to hold. Enabling it takes hold of the wall ahead; after that it advances only by
/// Tick. Each step is two moves: part of the way with one hand and foot, then the rest with the other two.
class FreeClimb : public Component {
public:
    Ref<Animator> anim;
    Ref<FreeClimbAnimHook> a_hook;
    IKSnapshot baseIKsnapshot;        ///< Where the limbs go, along the hold's own axes.
    float possitionOffset = 0;        ///< The share of a step that its first move covers.
    float offsetFromaWall = 0.3f;     ///< From a hold to its surface.
    float rayTowardsMoveDir = 0.5f;   ///< The length of a step.
    float rayForwardTowardsWall = 1;  ///< How far it feels for the next hold.
    float climbSpeed = 3;             ///< Moves per second.
    float rotateSpeed = 5;            ///< The share of a turn toward the wall that it makes per second.
    float ikTime = 1;                 ///< The progress at which a move ends.

    Ref<SceneObject> helper;  ///< Marks the next hold, and faces into the wall.
    bool inPosition = false;  ///< It has reached the wall.
    bool isLerping = false;   ///< A move is under way.
    bool isMid = false;       ///< The last move was a step's first.
    float t = 0;              ///< Progress, from `startPos` to `targetPos`.
    Vec3 startPos{0};
    Vec3 targetPos{0};
    float horizontal = 0;  ///< The last input.
    float vertical = 0;

    // Never read in play.
    bool isClimbing = false;
    Quat startRot = kNoRotation;
    Quat targetRot = kNoRotation;
    float speed_multiplier = 0;

    /// One frame of the stick: x goes right along the wall, y up.
    void Tick(Vec2 move);
    void Init();
    void CheckForClimb();
    void InitForClimb(const Hit& wall);
    void GetInPosition();
    /// Moves `helper` to the next hold that way. False if there is none.
    bool CanMove(const Vec3& moveDir);
    /// `offsetFromaWall` back from `target` toward `orign`.
    Vec3 PosWithOffset(const Vec3& orign, const Vec3& target) const;

    static void describe(Description<FreeClimb>& d);

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    void beginMove(const Vec3& moveDir);
    void continueMove();
    void followProgress();
    void markHold(const Vec3& probeOrigin, const Hit& surface);

    float delta = 0;  ///< The time of the last frame in which it was enabled.
};

}  // namespace Modularity
