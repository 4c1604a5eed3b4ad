/*
 * Sends a fixed damage to enemies and cars that enter a prop while it is in use as a weapon, and
 * turns a picked-up prop to its angles in the hand.
 */
#include "game/core/target_tag.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace Modularity {

constexpr int kDamageToEnemy = 60;
constexpr int kDamageToCar = 1050;

void ArticalTag::describe(Description<ArticalTag>& d) {
    SETTINGS(d, enemyType, PosUIOff, isNPC, helth, isGrabable, articalType, catchPosOff, catchRotateOff, isFit,
             catchScaleOff, idamage);
    OPERATIONS(d, InitPos);
}

void ArticalTag::onTriggerEnter(Collider& other) {
    if (!isFit) return;
    SceneObject& struck = other.object();
    if (struck.hasTag("Enemy")) struck.send("BeAttack", kDamageToEnemy);
    if (struck.hasTag("Car")) struck.send("BeAttack", kDamageToCar);
}

// Sets the angles first after 0.2 and last after 5 * 0.2 = 1 second, overwriting turns made in
// between.
Routine ArticalTag::SwichPos() {
    for (int i = 0; i < 5; ++i) {
        co_await wait(0.2f);
        object().setLocalAngles(catchRotateOff);
    }
}

}  // namespace Modularity
