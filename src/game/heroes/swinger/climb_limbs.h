#pragma once

#include "engine/animation/rig.h"
#include "game/prelude.h"

namespace engine {
class Animator;
}

namespace Modularity {

class FreeClimb;

/// A point for each limb: the right hand, the left hand, the left foot and the right foot.
struct IKSnapshot {
    Vec3 rh{0}, lh{0}, lf{0}, rf{0};

    static void describe(Description<IKSnapshot>& d);
};

/// Which limbs move in the first half of a step.
struct IKGoals {
    bool rh = false, lh = false, lf = false, rf = false;
};

/// Puts a climber's hands and feet on the wall: the left pair in one half of a step, the right pair in the other.
class FreeClimbAnimHook : public Component {
public:
    /// A limb on its way to its goal.
    struct IKStates {
        Limb goal;
        Vec3 position{0};
        float positionWeight = 0;
        bool isSet = false;  ///< `position` holds a value.
    };

    float lerpSpeed = 1;   ///< The share of the way to its goal that a limb goes per second.
    float wallOffset = 0;  ///< From a placed limb to the wall.

    Vec3 rh{0}, lh{0}, rf{0}, lf{0};               ///< The goals, in the world ...
    float w_rh = 0, w_rf = 0, w_lh = 0, w_lf = 0;  ///< ... and how far they overrule the clip.
    IKSnapshot current;                            ///< All four places round the latest hold.
    IKGoals goals;
    bool isMirror = false;  ///< Swaps the pairs from one vertical step to the next.
    bool isLeft = false;

    // Never read in play.
    IKSnapshot next;
    Task cccWeigth;

    /// For a new wall: the limbs follow the clip until their first placement.
    void Init(const FreeClimb& climb, Ref<SceneObject> hold);
    /// Gives new goals to the limbs whose turn it is; without a direction, to all four.
    void CreatPositions(const Vec3& origin, const Vec3& moveDir, bool isMid);
    void UpdateIKWeight(Limb goal, float w);
    void HandleAnim(const Vec3& moveDir, bool isMid);
    /// Fades the weights of the diagonal pairs: 0 takes both in, 1 only the left foot's, -1 neither.
    Routine LerpMoving(float isLfRf);

    // Events of the clips.
    void SwichIK(int indexIK);
    void SetClmbUpWeight(float) {}

    static void describe(Description<FreeClimbAnimHook>& d);

private:
    void onLimbPass(int layer) override;

    void UpdateGoals(const Vec3& moveDir);
    IKSnapshot CreatSnapshot() const;
    static void CopySnapshot(IKSnapshot& to, const IKSnapshot& from) { to = from; }
    Vec3 LocalToWorld(const Vec3& p) const;
    /// The point on the wall behind `o`, or `o` where there is none.
    Vec3 GetPosActual(const Vec3& o) const;
    void SetIKPosition(bool isMid, bool isTrue, const Vec3& pos, Limb goal);
    void UpdateIKPosition(Limb goal, const Vec3& pos);
    void SetIKPos(Limb goal, const Vec3& tp, float w);
    IKStates* GetIKStates(Limb goal);
    SceneObject& GoalToBodyBones(Limb goal) const;

    Ref<Animator> anim;
    Ref<SceneObject> h;  ///< The hold.
    IKSnapshot ikBase;
    Vec3 prevMovDir{0};  ///< Of the last finished step.
    List<IKStates> ikStates;
};

}  // namespace Modularity
