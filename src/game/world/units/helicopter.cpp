/*
 * Flies the helicopter in the physics step, and aims and fires it in the frame step. PlaneMove
 * gathers the step's goal in targetMovePos: first closing in, or climbing when a building is
 * ahead, then settling into the height band. The downward look is more than a query, since over a
 * roof it moves the object itself. Damage arrives through BeAttack, which removes the helicopter
 * once its health is gone.
 */
#include "game/world/units/helicopter.h"

#include "engine/physics/body.h"
#include "engine/physics/casts.h"
#include "game/combat/skills/black_hole.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"

namespace Modularity {

// This is a distance for each physics step, not each second: 50 steps a second would make it 5
// units a second.
constexpr float kAdvancePerStep = 0.1f;
constexpr float kClimbSpeed = 10;     ///< Units a second, to clear a building.
constexpr float kSettleSpeed = 4;     ///< Units a second, to keep to its band.
constexpr float kCirclingSpeed = 30;  ///< Degrees a second.
constexpr float kHalfLength = 2;      ///< How far ahead and behind it looks for buildings.
constexpr int kShotDamage = 1;
constexpr int kGunChannel = 2;

void AirMove::describe(Description<AirMove>& d) {
    d.extends<ArmedUnit>();
    SETTINGS(d, disPlayer, plyerHeight, height, disBuildingHeight, groundLayer, buildingLayer, attackArea,
             attackFrequencyDefacult, fitCtrl, wreck, disBuilding, attackDamage);
    STATE(d, moveTargetr, targetMovePos, attackFrequency);
}

void AirMove::onFirstRun() {
    defaultHp = HP;
    moveTargetr = GameManager::Instance().player;
}

void AirMove::BeAttack(int idamager) {
    if (!takeDamage(idamager)) return;
    if (HP > 0) return BloodShow();
    reportDeath();
    // One that a black hole has taken in goes with the hole.
    if (wreck && !object().findAbove<BlackHole>()) clone(*wreck, object().position(), object().rotation());
    object().remove();
}

void AirMove::PlaneMove() {
    const Vec3 here = object().position();
    const Vec3 hero = moveTargetr->position();
    targetMovePos = here;
    if (length(flat(hero - here)) > disPlayer) {
        // With a building ahead it only climbs, and advances again once the ray is clear.
        // Otherwise it steps toward the hero but keeps its height, which is settled separately
        // below.
        targetMovePos = ForwardBuilding() ? here + kUp * kClimbSpeed * frameTime()
                                          : withHeight(stepToward(here, hero, kAdvancePerStep), here.y);
    }
    const float aboveHero = here.y - hero.y;
    // With the band at 8 to 12, a helicopter 15 above the hero looks down and sinks if open ground
    // is more than 5 below; at 10 it holds its height, and at 6 it rises.
    if (aboveHero > plyerHeight.y) {
        const Below below = DownHasBuilding();
        // RayCast has already placed the helicopter, and setting targetMovePos below would undo
        // its circling.
        if (below == Below::Roof) return;
        if (below == Below::FarGround) targetMovePos.y -= kSettleSpeed * frameTime();
    }
    if (aboveHero < plyerHeight.x) targetMovePos.y += kSettleSpeed * frameTime();
    object().setPosition(targetMovePos);
}

bool AirMove::ForwardBuilding() const {
    return castRay(object().position(), object().forward(), kHalfLength, sceneryMask()).has_value();
}

AirMove::Below AirMove::DownHasBuilding() {
    const int mask = sceneryMask();
    Below below = Below::NothingToDo;
    for (const float ahead : {0.0f, -kHalfLength, kHalfLength}) {
        // The origin is worked out afresh for each ray, because RayCast may have moved and turned
        // the helicopter. A later hit replaces the answer of an earlier one.
        const Vec3 origin = object().position() + object().forward() * ahead;
        if (const auto hit = castRay(origin, -kUp, kUnlimited, mask)) below = RayCast(*hit);
    }
    return below;
}

AirMove::Below AirMove::RayCast(const Hit& hit) {
    const float clearance = distance(hit.point, object().position());
    if (hit.object->layer() != buildingLayer) return clearance > height ? Below::FarGround : Below::NothingToDo;
    // With disBuildingHeight at 18, a roof 10 below makes it climb and circle, and one 20 below
    // only circle.
    if (clearance < disBuildingHeight) MoveUP();
    circleTarget();
    return Below::Roof;
}

void AirMove::MoveUP() {
    // Adding to targetMovePos keeps the advance that PlaneMove has already put into this step.
    targetMovePos.y += kClimbSpeed * frameTime();
    object().setPosition(targetMovePos);
}

void AirMove::circleTarget() {
    // Position and rotation take the same turn about the vertical, so distance, height and bearing
    // to the hero stay as they were. At one call a step, a full circle takes 12 seconds.
    const Quat turn = fromYaw(kCirclingSpeed * frameTime());
    const Vec3 center = moveTargetr->position();
    object().setPosition(center + turn * (object().position() - center));
    object().setRotation(turn * object().rotation());
}

int AirMove::sceneryMask() const {
    // Layer 0 counts as not set. That is only logged, and the mask is built all the same.
    if (groundLayer == 0 || buildingLayer == 0) logWarning("请先确定建筑或者地面层级");
    return layerBit(groundLayer) | layerBit(buildingLayer);
}

void AirMove::onFrame() {
    object().face(moveTargetr->position());
    AttackPlayer();
}

void AirMove::AttackPlayer() {
    const bool inRange = object().distanceTo(*moveTargetr) < attackArea.y;
    fitCtrl->setShown(inRange);
    if (!inRange) return;
    // The wait runs down only while the hero is in range, and it starts at 0, so the first shot
    // comes at once.
    if (attackFrequency > 0) {
        attackFrequency -= frameTime();
        return;
    }
    AudioManager::Instance().AudioPlayerEffect(SoundType::飞机开炮, kGunChannel);
    // Set before the ray is cast, so a shot that meets nothing costs the same wait.
    attackFrequency = attackFrequencyDefacult;
    logDebug("发动了攻击");
    const auto hit = castRay(object().position(), object().forward(), attackArea.y);
    if (!hit) return;
    logDebug("对{}发动了攻击，造成{}伤害", hit->object->name(), randomFloat(attackDamage.x, attackDamage.y));
    fitCtrl->face(moveTargetr->position() + kUp);
    GameManager::Instance().HPChange(kShotDamage);
}

// While it touches another unit, that one may push it aside.
void AirMove::onTriggerEnter(Collider& other) {
    if (other.object().hasTag("Enemy")) object().get<Body>().frozen = Frozen::turning | Frozen::y;
}

void AirMove::onTriggerExit(Collider& other) {
    if (other.object().hasTag("Enemy")) object().get<Body>().frozen = Frozen::everything;
}

}  // namespace Modularity
