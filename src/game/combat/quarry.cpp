/*
 * Gathers the units that skills and drones may go for, from the "Enemy" tag, the traffic car list,
 * the city spawner's lists and the arenas' zombie lists. Searches by place pass through within,
 * which drops dead references, so later steps can look up components without checking. The two
 * seize functions also change what they find, switching off steering or making zombies give up,
 * while the others only look.
 */
#include "game/combat/quarry.h"

#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "game/core/game_manager.h"
#include "game/modes/arena/survival/wave_controller.h"
#include "game/modes/arena/virud/level_controller.h"
#include "game/modes/arena/virud/zombie.h"
#include "game/world/units/helicopter.h"
#include "game/world/units/jeep.h"
#include "game/world/units/soldier.h"
#include "game/world/units/tank.h"
#include "game/world/units/wanted_spawner.h"

namespace quarry {
namespace {

using namespace Modularity;
using Objects = List<Ref<SceneObject>>;

constexpr float kFlailing = 4;  // The soldier's "DieType".

// Works on its own copy, so the source list stays whole. The null test must come before the
// distance, which dereferences the entry. The bound is exclusive: with a reach of 10, a unit at
// exactly 10 is dropped.
Objects within(Objects objects, const Vec3& center, float reach) {
    std::erase_if(objects, [&](Ref<SceneObject> one) { return !one || distance(one->position(), center) >= reach; });
    return objects;
}

// Expects a list without null entries, such as within returns.
template <class Unit>
void addCarriers(Objects& into, const Objects& objects) {
    std::ranges::copy_if(objects, std::back_inserter(into), [](Ref<SceneObject> one) { return !!one->find<Unit>(); });
}

void addLive(Objects& into, const Objects& objects) {
    std::ranges::copy_if(objects, std::back_inserter(into), [](Ref<SceneObject> one) { return !!one; });
}

bool isArmyUnit(Ref<SceneObject> one) {
    return one->find<SliodeEnemyCtrl>() || one->find<JiPuCarEnemyCtrl>() || one->find<AirMove>() ||
           one->find<TankEnemyCtrl>();
}

Objects carsWithin(const Vec3& center, float reach) {
    return within(GameManager::Instance().carList.entries(), center, reach);
}

// Each part is optional, so one function serves soldiers, vehicles, aircraft and cars. The
// animator is looked up for soldiers alone, as "DieType" is meant for them.
void stopSteering(const SceneObject& unit) {
    if (const Ref<Agent> agent = unit.find<Agent>()) agent->setEnabled(false);
    if (const Ref<AirMove> flight = unit.find<AirMove>()) flight->setEnabled(false);
    const Ref<Animator> animator = unit.find<SliodeEnemyCtrl>() ? unit.findBelow<Animator>() : nullptr;
    if (animator) animator->setNumber("DieType", kFlailing);
}

// Entry 0 stands for the oldest, which holds as long as zombies are added at the end of the list.
Ref<SceneObject> oldestOf(const ObjectList& zombies) {
    return zombies.empty() ? nullptr : zombies[0];
}

}  // namespace

// Cars are searched only when no army unit is in reach. Tagged enemies without one of the four
// unit components are passed over. Null means that nothing was found.
Ref<SceneObject> firstCityUnit(const Vec3& center, float reach) {
    const Objects enemies = within(findAllTagged("Enemy"), center, reach);
    if (const auto unit = std::ranges::find_if(enemies, isArmyUnit); unit != enemies.end()) return *unit;
    const Objects cars = carsWithin(center, reach);
    return cars.empty() ? nullptr : cars.front();
}

Objects droneCandidates() {
    const Ref<SceneObject> keeper = findNamed("BornEnemySystem");
    const Ref<BornEnemySystem> spawner = keeper ? keeper->find<BornEnemySystem>() : nullptr;
    // Without the spawner the result is an empty list, so callers need no check of their own for
    // it.
    if (!spawner) return {};

    Objects units;
    addLive(units, spawner->enemysInfo.normalEnemyList.entries());
    addLive(units, spawner->enemysInfo.armoredCarList.entries());
    addLive(units, spawner->enemysInfo.tankeList.entries());
    return units;
}

// The result is grouped by kind: soldiers, jeeps, aircraft, tanks, then cars. Steering is stopped
// after the gathering, over the whole list at once.
Objects seizeCityUnits(const Vec3& center, float reach) {
    const Objects enemies = within(findAllTagged("Enemy"), center, reach);
    Objects units;
    addCarriers<SliodeEnemyCtrl>(units, enemies);
    addCarriers<JiPuCarEnemyCtrl>(units, enemies);
    addCarriers<AirMove>(units, enemies);
    addCarriers<TankEnemyCtrl>(units, enemies);
    addLive(units, carsWithin(center, reach));
    for (const Ref<SceneObject>& unit : units) stopSteering(*unit);
    return units;
}

Objects seizeVirudZombies(const Vec3& center, float reach) {
    Objects zombies;
    for (const Ref<SceneObject>& enemy : within(findAllTagged("Enemy"), center, reach)) {
        const auto zombie = enemy->find<ZiroruVirudSpace::EnemyCtrl>();
        // The null test comes first, as tagged enemies need not carry this component. The boss is
        // skipped before giveUp, so he fights on.
        if (!zombie || zombie->isFinallyBoos) continue;
        zombie->giveUp();
        zombies.push_back(enemy);
    }
    return zombies;
}

Ref<SceneObject> oldestSurvivalZombie() {
    return oldestOf(SurvivalSpace::SurLvCtrl::Instance()._enemyList);
}

Ref<SceneObject> oldestVirudZombie() {
    return oldestOf(ZiroruVirudLvCtrl::Instance()._enemyList);
}

}  // namespace quarry
