/*
 * Keeps the wing of drones in line with specialSkillType, checked once a second by wingmanLoop.
 * New drones go through fillSlot, which takes a free slot and links the drone to this kit. Each
 * late frame moves the drone group to its anchor, less the offset that InitCompanionPos measured.
 */
#include "game/combat/damage.h"
#include "game/combat/skills/skill_kit.h"
#include "game/core/game_manager.h"

namespace {

constexpr float kTick = 1;
constexpr float kAfterDroneTick = 5;
constexpr float kAfterRocketTick = 1;
constexpr int kScrappingDamage = 100;

void scrapAllDrones() {
    for (const Ref<SceneObject> drone : GameManager::Instance().liaoJiList) {
        if (drone) hurt(*drone, kScrappingDamage);
    }
}

}  // namespace

Routine SkillKit::wingmanLoop() {
    for (;;) {
        if (specialSkillType == SpecialSkillType::机器人) {
            // A switch brings the whole wing at once; losses are then replaced one at a time.
            waitTime == kAfterRocketTick ? InitAllPlane() : ComPanionPlane();
            // A marker for the next tick, not a duration; the wait below is one second in both
            // cases.
            waitTime = kAfterDroneTick;
        } else {
            scrapAllDrones();
            waitTime = kAfterRocketTick;
        }
        co_await wait(kTick);
    }
}

Routine SkillKit::InnitPlane(int transPI) {
    if (std::exchange(initPlane, true)) co_return;
    if (DroneSlot* slot = firstFreeSlot(rebortClass.liaoJiTrans)) fillSlot(*slot, transPI);
    co_await wait(kTick);
    initPlane = false;
}

void SkillKit::InitAllPlane() {
    while (DroneSlot* slot = firstFreeSlot(rebortClass.liaoJiTrans)) fillSlot(*slot, 0);
}

void SkillKit::fillSlot(DroneSlot& slot, int model) {
    // Marked even if the slot has no transform, or the loop in InitAllPlane would find the same
    // slot again without end.
    slot.isInit = true;
    if (slot.liaoJiTran) makeDrone(*rebortClass.rebort[model], *slot.liaoJiTran).companionPlaneCtrl = this;
}

Vec3 SkillKit::droneGroupAnchor() const {
    return object().position();
}

void SkillKit::onLateFrame() {
    if (rebortClass.rebortBornGroup) rebortClass.rebortBornGroup->setPosition(droneGroupAnchor() - posSetr);
}

void SkillKit::InitCompanionPos() {
    posSetr = GameManager::Instance().player->position() - rebortClass.rebortBornGroup->position();
}
