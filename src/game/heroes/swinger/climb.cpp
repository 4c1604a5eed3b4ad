/*
 * Carries a hero over a wall by blending its position between holds that ray casts find. Enabling
 * the component casts ahead from the chest, and a hit puts `helper` on the first hold. From then
 * on Tick leads: it finishes the approach, then the move under way, and reads the stick when
 * neither is pending. CanMove searches once for a step, and both of the step's moves head for the
 * same `helper`.
 */
#include "game/heroes/swinger/climb.h"

#include "engine/animation/animator.h"
#include "engine/physics/character.h"
#include "engine/render/debug_drawing.h"
#include "engine/scene/scene.h"
#include "game/combat/damage.h"
#include "game/heroes/footing.h"

namespace Modularity {
namespace {

constexpr float kChestHeight = 1.4f;
constexpr float kAttachReach = 5;
constexpr float kDeadZone = 0.2f;
constexpr float kSteepestLedge = 40;  ///< Degrees between its normal and the wall's.

/// The street is an obstacle too: past the foot of a wall, the corner probe would find the building's underside.
constexpr int kObstacles = layerBit(kBuildingLayer) | layerBit(kStreetLayer);

std::optional<Hit> probe(const Vec3& origin, const Vec3& direction, float reach, const Color& color, int mask) {
    debugDrawing().color = color;
    debugDrawing().line(origin, origin + direction * reach);
    return castRay(origin, direction, reach, mask);
}

}  // namespace

void FreeClimb::describe(Description<FreeClimb>& d) {
    SETTINGS(d, anim, a_hook, baseIKsnapshot, possitionOffset, offsetFromaWall, rayTowardsMoveDir,
             rayForwardTowardsWall, climbSpeed, rotateSpeed, ikTime, speed_multiplier);
    STATE(d, helper, inPosition, isLerping, isMid, t, startPos, targetPos, horizontal, vertical, isClimbing);
}

void FreeClimb::onEnable() {
    Init();
    anim->setFlag("Jump", false);
}

void FreeClimb::onDisable() {
    // Whatever was under way ends here, or a later Tick would put the hero back on this wall.
    inPosition = true;
    isLerping = false;
    // A step's second half skips the search for a hold, so a leftover true would send the next
    // climb's first move straight to `helper`.
    isMid = false;
    // A climber at rest has its animation stopped at speed 0, which would otherwise outlast the
    // climb.
    anim->speed = 1;
    object().get<Character>().setEnabled(true);
}

void FreeClimb::onFrame() {
    delta = frameTime();
}

// Getting onto the wall

void FreeClimb::Init() {
    if (helper) helper->remove();
    helper = createObject("climb helper");
    helper->setPosition(object().position());
    a_hook->Init(*this, helper);
    CheckForClimb();
    startPos = object().position();
}

void FreeClimb::CheckForClimb() {
    // The hero's origin is drawn to a point at this height: before a vertical wall, feet at height
    // 0 end at 1.4.
    const Vec3 chest = object().position() + kUp * kChestHeight;
    const std::optional<Hit> wall = castRay(chest, object().forward(), kAttachReach, layerBit(kBuildingLayer));
    if (!wall) return;
    markHold(chest, *wall);
    InitForClimb(*wall);
}

void FreeClimb::InitForClimb(const Hit& wall) {
    isClimbing = true;
    helper->faceAlong(-wall.normal);
    startPos = object().position();
    targetPos = wall.point + wall.normal * offsetFromaWall;
    t = 0;
    inPosition = false;
    anim->setNumber("ClimbDir", 0);
    anim->setNumber("ClimbUp", 0);
}

void FreeClimb::GetInPosition() {
    // Before it has found any wall there is nowhere to go.
    if (targetPos == Vec3(0)) return;
    t += delta;
    if (t > 1) {
        inPosition = true;
        t = 1;
        a_hook->CreatPositions(targetPos, Vec3(0), false);
    }
    followProgress();
}

// Climbing

void FreeClimb::Tick(Vec2 move) {
    if (!inPosition) return GetInPosition();
    if (isLerping) return continueMove();

    horizontal = move.x;
    vertical = move.y;
    const bool rests = std::abs(horizontal) < kDeadZone && std::abs(vertical) < kDeadZone;
    anim->speed = rests ? 0 : 1;
    if (rests) return;

    anim->setNumber("ClimbUp", vertical);
    anim->setNumber("ClimbDir", horizontal);
    const Vec3 moveDir = normalized(helper->right() * horizontal + helper->up() * vertical);
    // The second half needs no search, because `helper` already stands on the hold that the first
    // half found.
    if (isMid || CanMove(moveDir)) beginMove(moveDir);
}

void FreeClimb::beginMove(const Vec3& moveDir) {
    t = 0;
    isLerping = true;
    isMid = !isMid;
    startPos = object().position();
    // With an offset of 0.4 and a hold 0.5 away, the first move covers 0.2 and the second the
    // remaining 0.3.
    targetPos = isMid ? blend(startPos, helper->position(), possitionOffset) : helper->position();
    a_hook->CreatPositions(targetPos, moveDir, isMid);
}

void FreeClimb::continueMove() {
    // At 3 moves per second and an `ikTime` of 1, a move lasts a third of a second, and letting go
    // of the stick doesn't stop it.
    t += delta * climbSpeed;
    if (t > ikTime) {
        isLerping = false;
        t = ikTime;
    }
    followProgress();
}

void FreeClimb::followProgress() {
    object().setPosition(blend(startPos, targetPos, t));
    object().setRotation(blend(object().rotation(), helper->rotation(), delta * rotateSpeed));
}

bool FreeClimb::CanMove(const Vec3& moveDir) {
    Vec3 origin = object().position();
    if (probe(origin, moveDir, rayTowardsMoveDir, kRed, kObstacles)) return false;

    // The probes follow on from each other: into the wall, back round an outer corner, then down.
    const Vec3 intoWall = helper->forward();
    origin += moveDir * rayTowardsMoveDir;
    // With the defaults, going along +x with the wall toward +z: from x = 0.5 the first probe
    // misses, past a corner at x = 0.2. The next starts one unit deeper, looks back along -x and
    // meets the building's side at 0.2, so the hold goes 0.3 out from it, to x = 0.5.
    for (const Vec3& direction : {intoWall, -moveDir}) {
        if (const auto surface = probe(origin, direction, rayForwardTowardsWall, kBlue, kAllLayers)) {
            markHold(origin, *surface);
            return true;
        }
        origin += direction * rayForwardTowardsWall;
    }
    const auto ledge = probe(origin, -kUp, rayForwardTowardsWall, kBlue, kAllLayers);
    // The surface must face within 40 degrees of the present wall: level ground below a vertical
    // wall differs by 90 and is refused.
    if (!ledge || angleBetween(ledge->normal, -intoWall) >= kSteepestLedge) {
        logDebug("NOT WALL");
        return false;
    }
    markHold(origin, *ledge);
    return true;
}

void FreeClimb::markHold(const Vec3& probeOrigin, const Hit& surface) {
    helper->setPosition(PosWithOffset(probeOrigin, surface.point));
    helper->faceAlong(-surface.normal);
}

Vec3 FreeClimb::PosWithOffset(const Vec3& orign, const Vec3& target) const {
    return target + normalized(orign - target) * offsetFromaWall;
}

}  // namespace Modularity
