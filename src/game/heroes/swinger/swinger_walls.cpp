// How the swinger gets onto a wall and off it. FreeClimb does the climbing.

#include "engine/animation/animator.h"
#include "engine/physics/character.h"
#include "game/combat/damage.h"
#include "game/core/game_manager.h"
#include "game/heroes/footing.h"
#include "game/heroes/swinger/climb.h"
#include "game/heroes/swinger/swinger.h"

namespace Modularity {
namespace {

constexpr int kClimbableLayer = 10;
constexpr float kStreetSight = 200;
constexpr float kAirborneHeight = 0.5f;
constexpr float kGripDistance = 0.7f;

constexpr float kTopProbeLength = 5;
constexpr float kChestClearance = 1;
constexpr float kFootholdDistance = 0.5f;
constexpr float kVaultHeight = 3;

bool canGrip(const SceneObject& feeler, const Vec3& forward) {
    return castRay(feeler.position(), forward, kGripDistance, layerBit(kClimbableLayer)).has_value();
}

/// From the feeler to the building ahead. The probe starts a step back, in case the feeler is inside the wall.
float distanceToWall(const SceneObject& feeler, const Vec3& forward) {
    const auto wall = castRay(feeler.position() - forward, forward, kTopProbeLength, layerBit(kBuildingLayer));
    return wall ? distance(wall->point, feeler.position()) : kUnlimited;
}

std::optional<Hit> streetUnder(const SceneObject& hero) {
    return groundUnder(hero.position(), layerBit(kStreetLayer), kStreetSight);
}

}  // namespace

void SPROEEventCtrl::ChooseForwardHasObj() {
    if (isClimb) {
        IsOnTop();
    } else if (!GameManager::Instance().isFly) {
        // Not in a swing, which would drag the hero off the wall that it had just taken.
        CheckClimb();
    }
}

void SPROEEventCtrl::CheckClimb() {
    const std::optional<Hit> street = streetUnder(object());
    const Vec3 forward = object().forward();
    if (street && street->distance > kAirborneHeight && canGrip(*upPos, forward) && canGrip(*downPos, forward)) {
        InitClimb();
    }
}

void SPROEEventCtrl::InitClimb() {
    calmAnimator();
    m_animator->setFlag("IsClimbing", true);
    controller->setEnabled(false);
    isClimb = true;
    freeClimb->setEnabled(true);
}

bool SPROEEventCtrl::IsOnTop() {
    const Vec3 forward = object().forward();
    const bool isAtTop = streetUnder(object()) && distanceToWall(*upPos, forward) > kChestClearance &&
                         distanceToWall(*downPos, forward) < kFootholdDistance;
    if (!isAtTop) return true;

    leaveWall();
    m_animator->play("MoveBlend");
    object().moveBy(kUp * kVaultHeight + forward);
    return false;
}

void SPROEEventCtrl::leaveWall() {
    isClimb = false;
    m_animator->setFlag("IsClimbing", false);
    controller->setEnabled(true);
    freeClimb->setEnabled(false);
}

}  // namespace Modularity
