/*
 * Chooses points on the wall for a climber's hands and feet and draws the limbs toward them.
 * CreatPositions, called at the start of a move, fits the offsets of `ikBase` round the hold and
 * hands new goals to the limbs whose turn it is. The animation's limb pass then eases the limbs
 * toward those goals, as far as their weights allow. Init has to come first, since it supplies the
 * animator and the hold.
 */
#include "game/heroes/swinger/climb_limbs.h"

#include "engine/animation/animator.h"
#include "engine/physics/casts.h"
#include "engine/scene/scene.h"
#include "game/heroes/swinger/climb.h"

namespace Modularity {
namespace {

constexpr float kProbeSetBack = 0.2f;
constexpr float kProbeLength = 1.5f;

constexpr int kFadePasses = 10;
constexpr float kFadePassSeconds = 0.01f;
constexpr float kFadePerPass = 0.1f;

/// That limb's one of four values.
template <class T>
T& ofLimb(Limb limb, T& leftFoot, T& rightFoot, T& leftHand, T& rightHand) {
    // Relies on Limb counting left foot, right foot, left hand, right hand from 0; `at` throws for
    // a value beyond them.
    return *std::array{&leftFoot, &rightFoot, &leftHand, &rightHand}.at(static_cast<std::size_t>(limb));
}

}  // namespace

void IKSnapshot::describe(Description<IKSnapshot>& d) {
    SETTINGS(d, rh, lh, lf, rf);
}

void FreeClimbAnimHook::describe(Description<FreeClimbAnimHook>& d) {
    SETTINGS(d, lerpSpeed, wallOffset);
    STATE(d, rh, lh, rf, lf, w_rh, w_rf, w_lh, w_lf, isMirror, isLeft);
    OPERATIONS(d, SwichIK, SetClmbUpWeight, LerpMoving);
}

void FreeClimbAnimHook::Init(const FreeClimb& climb, Ref<SceneObject> hold) {
    anim = climb.anim;
    h = hold;
    ikBase = climb.baseIKsnapshot;
    w_rh = w_rf = w_lh = w_lf = 0;
}

// Choosing the goals

void FreeClimbAnimHook::CreatPositions(const Vec3& /*origin*/, const Vec3& moveDir, bool isMid) {
    HandleAnim(moveDir, isMid);
    if (!isMid) prevMovDir = moveDir;
    UpdateGoals(prevMovDir);
    const bool isFirstPlacement = moveDir == Vec3(0);
    // No entry differs from `isMid` now, so SetIKPosition accepts all four limbs.
    if (isFirstPlacement) goals = {isMid, isMid, isMid, isMid};

    CopySnapshot(current, CreatSnapshot());
    SetIKPosition(isMid, goals.lf, current.lf, Limb::LeftFoot);
    SetIKPosition(isMid, goals.rf, current.rf, Limb::RightFoot);
    SetIKPosition(isMid, goals.lh, current.lh, Limb::LeftHand);
    SetIKPosition(isMid, goals.rh, current.rh, Limb::RightHand);
    w_rh = w_rf = w_lh = w_lf = 1;
}

void FreeClimbAnimHook::HandleAnim(const Vec3& moveDir, bool isMid) {
    // Flips once a step, in the first half. A second flip would swap the leading pair between the
    // halves, and the same limbs would move twice.
    if (isMid && moveDir.y != 0) isMirror = !isMirror;
}

void FreeClimbAnimHook::UpdateGoals(const Vec3& moveDir) {
    isLeft = moveDir.x <= 0;
    // Going right, x > 0 makes the right pair lead: it moves while `isMid` is true, the left pair
    // while it is false. Straight up or down, `isMirror` picks the pair, and going down reverses
    // the choice.
    const bool leftLeads = moveDir.x != 0 ? isLeft : isMirror != (moveDir.y < 0);
    goals = {.rh = !leftLeads, .lh = leftLeads, .lf = leftLeads, .rf = !leftLeads};
}

IKSnapshot FreeClimbAnimHook::CreatSnapshot() const {
    const auto onWall = [this](const Vec3& offset) { return GetPosActual(LocalToWorld(offset)); };
    return {onWall(ikBase.rh), onWall(ikBase.lh), onWall(ikBase.lf), onWall(ikBase.rf)};
}

Vec3 FreeClimbAnimHook::LocalToWorld(const Vec3& p) const {
    return h->toWorld(p);
}

Vec3 FreeClimbAnimHook::GetPosActual(const Vec3& o) const {
    // Starting 0.2 back lets a point slightly inside the wall still meet its surface, and leaves a
    // reach of 1.3 beyond the point.
    const std::optional<Hit> wall = castRay(o - h->forward() * kProbeSetBack, h->forward(), kProbeLength);
    return wall ? wall->point + wall->normal * wallOffset : o;
}

void FreeClimbAnimHook::SetIKPosition(bool isMid, bool isTrue, const Vec3& pos, Limb goal) {
    if (isMid == isTrue) UpdateIKPosition(goal, GetPosActual(pos));
}

void FreeClimbAnimHook::UpdateIKPosition(Limb goal, const Vec3& pos) {
    ofLimb(goal, lf, rf, lh, rh) = pos;
}

void FreeClimbAnimHook::UpdateIKWeight(Limb goal, float w) {
    ofLimb(goal, w_lf, w_rf, w_lh, w_rh) = w;
}

Routine FreeClimbAnimHook::LerpMoving(float isLfRf) {
    for (int pass = 0; pass < kFadePasses; ++pass) {
        if (isLfRf == 0 || std::abs(isLfRf) == 1) {
            // Closes a tenth of the remaining gap, so ten passes from 1 toward 0 end near 0.35,
            // not at 0.
            w_lh = w_rf = blend(w_lh, isLfRf == 0 ? 1.0f : 0.0f, kFadePerPass);
            w_lf = w_rh = blend(w_lf, isLfRf == -1 ? 0.0f : 1.0f, kFadePerPass);
        }
        co_await wait(kFadePassSeconds);
    }
}

void FreeClimbAnimHook::SwichIK(int indexIK) {
    logDebug("{}", indexIK);
}

// Reaching for them

void FreeClimbAnimHook::onLimbPass(int) {
    if (!anim) return;
    SetIKPos(Limb::LeftFoot, lf, w_lf);
    SetIKPos(Limb::LeftHand, lh, w_lh);
    SetIKPos(Limb::RightFoot, rf, w_rf);
    SetIKPos(Limb::RightHand, rh, w_rh);
}

void FreeClimbAnimHook::SetIKPos(Limb goal, const Vec3& tp, float w) {
    IKStates* known = GetIKStates(goal);
    IKStates& state = known ? *known : ikStates.emplace_back(IKStates{goal});
    // At weight 0 the start follows the joint, so a limb that gains weight sets out from where the
    // clip holds it.
    if (w == 0 || !state.isSet) state.position = GoalToBodyBones(goal).position();
    state.isSet = true;
    state.positionWeight = w;
    // A limb without weight has no goal yet, or one on an old wall.
    if (w != 0) state.position = blend(state.position, tp, frameTime() * lerpSpeed);
    anim->setLimbGoal(goal, state.position, state.positionWeight);
}

FreeClimbAnimHook::IKStates* FreeClimbAnimHook::GetIKStates(Limb goal) {
    const auto found = std::ranges::find(ikStates, goal, &IKStates::goal);
    return found == ikStates.end() ? nullptr : &*found;
}

SceneObject& FreeClimbAnimHook::GoalToBodyBones(Limb goal) const {
    return anim->joint(goal);
}

}  // namespace Modularity
