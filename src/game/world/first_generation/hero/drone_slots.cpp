/*
 * Carries a group of drone slots along with the hero and launches a drone into the first free one;
 * a second, unrelated component removes its object's children after a countdown. In both, a flag
 * taken with std::exchange lets one coroutine work while later ones return at once.
 */
#include "game/world/first_generation/hero/drone_slots.h"

#include "game/combat/skills/skill_kit.h"
#include "game/core/game_manager.h"
#include "game/world/first_generation/hero/drone.h"

namespace {

constexpr float kRequestGap = 0.1f;

}  // namespace

void CompanionPlaneCtrl::describe(Description<CompanionPlaneCtrl>& d) {
    SETTINGS(d, planeList, fireList, liaoJiTrans, planeID, liaoJi);
    STATE(d, posSetr, initPlane, transPlaneI);
    d.operation<static_cast<void (CompanionPlaneCtrl::*)(int)>(&CompanionPlaneCtrl::InitPlane)>("InitPlane");
}

void CompanionPlaneCtrl::onFirstRun() {
    logDebug("{}", object().name());
    // Fixed once, then subtracted in each late frame: with the hero at 10 and this object at 8 it
    // is 2, so a hero at 15 puts the object at 13.
    posSetr = GameManager::Instance().player->position() - object().position();
}

void CompanionPlaneCtrl::onLateFrame() {
    object().setPosition(GameManager::Instance().player->position() - posSetr);
}

Routine CompanionPlaneCtrl::InnitPlane(int transPI) {
    if (std::exchange(initPlane, true)) co_return;
    // With no free slot nothing is launched, but the gap before the next request still applies.
    if (DroneSlot* slot = firstFreeSlot(liaoJiTrans)) fillSlot(*slot, transPI);
    co_await wait(kRequestGap);
    initPlane = false;
}

// `model` must be a valid index into `planeList`. The slot counts as taken even if it has no
// transform to launch from.
void CompanionPlaneCtrl::fillSlot(DroneSlot& slot, int model) {
    slot.isInit = true;
    if (!slot.liaoJiTran) return;
    logDebug("sdada");
    launchDrone<ComPanionPlaneShotting>(*planeList[model], slot.liaoJiTran, *slot.liaoJiTran, fireList);
}

void CompanionPlaneCtrl::ChangeLayer(SceneObject& transform, int layer) {
    SkillKit::ChangeLayer(transform, layer);
}

void LjLjManager::describe(Description<LjLjManager>& d) {
    STATE(d, desTime, isStartDes);
    OPERATIONS(d, StartDesLj, DestroyChild);
}

void LjLjManager::StartDesLj(int time) {
    // Set before the coroutine starts, since a countdown that is already running reads this value
    // and the new coroutine just returns.
    desTime = time;
    start(StartDes());
}

Routine LjLjManager::StartDes() {
    if (std::exchange(isStartDes, true)) co_return;
    // Counts 0 as well: a time of 3 waits at 3, 2, 1 and 0, four seconds in all. A negative time
    // removes the children at once.
    while (desTime >= 0) {
        --desTime;
        co_await wait(1);
    }
    DestroyChild();
    isStartDes = false;
}

void LjLjManager::DestroyChild() {
    for (const Ref<SceneObject>& child : object().children()) child->remove();
}
