/*
 * Picks out the units near the hero for a black hole and later deals its damage to them.
 * seizeOlderUnits gathers them type by type into one list, switching off their control component
 * and navigation agent; crushOlderUnit then handles a single unit.
 */
#include "game/world/first_generation/hero/black_hole_prey.h"

#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "engine/scene/scene.h"
#include "game/combat/damage.h"
#include "game/world/first_generation/soldiers.h"
#include "game/world/first_generation/tank.h"
#include "game/world/first_generation/vehicles.h"

namespace {

constexpr float kReach = 50;
constexpr float kFlailing = 4;  // The soldier's "DieType".
constexpr int kDamage = 100;
constexpr int kTankDamage = 300;

template <class Unit>
void seize(List<Ref<SceneObject>>& into, const Vec3& hero) {
    for (const Ref<SceneObject>& enemy : findAllTagged("Enemy")) {
        const Ref<Unit> unit = enemy->find<Unit>();
        if (!unit || distance(enemy->position(), hero) >= kReach) continue;
        // Disabling does not end a running chase loop; the loop skips its ticks instead.
        unit->setEnabled(false);
        if (const Ref<Agent> agent = enemy->find<Agent>()) agent->setEnabled(false);
        into.push_back(enemy);
    }
}

}  // namespace

List<Ref<SceneObject>> seizeOlderUnits(const Vec3& hero) {
    List<Ref<SceneObject>> units;
    seize<NormalEnemyCtrl>(units, hero);
    // Has to run before the next seize, while the list holds soldiers only.
    for (const Ref<SceneObject>& soldier : units) soldier->get<Animator>().setNumber("DieType", kFlailing);
    seize<ArmoredCarEnemyCtrl>(units, hero);
    seize<ArmoredHelicopterEnemyCtrl>(units, hero);
    seize<TankVehicle>(units, hero);
    return units;
}

void crushOlderUnit(SceneObject& unit) {
    // A tank takes 300 and nothing more. The others take 100 and are then sent "Die", even if
    // health is left.
    if (unit.find<TankVehicle>()) return hurt(unit, kTankDamage);
    hurt(unit, kDamage);
    unit.send("Die");
}
