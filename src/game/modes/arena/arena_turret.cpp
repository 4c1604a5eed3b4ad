/*
 * Repeatedly aims a gun's head at a living zombie in range and fires from both muzzles when a turn
 * completes. volley searches afresh at every step, and the shots hang on the tween's end, so they
 * come 0.6 seconds after their aim was taken.
 */
#include "game/modes/arena/arena_turret.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/modes/arena/arena_bullet.h"
#include "game/modes/arena/arena_zombie.h"

namespace {

constexpr float kStepSeconds = 0.1f;
constexpr float kTurnSeconds = 0.6f;

void fireFrom(const SceneObject& muzzle) {
    launchShot(clone(muzzle, muzzle.position(), muzzle.rotation()), 1);
}

}  // namespace

void ArenaTurret::describe(Description<ArenaTurret>& d) {
    SETTINGS(d, fireFit, bullect1, bullect2, fitWaitTime, ATTACTKARE, level, attackFit, startFire);
    STATE(d, _EL);
    OPERATIONS(d, Init);
}

void ArenaTurret::Init() {
    object().get<SphereCollider>().setEnabled(true);
}

Routine ArenaTurret::volley(int steps) {
    for (int step = 0; step < steps; ++step) {
        findZombiesInRange();
        if (!_EL.empty()) turnAndFire(*_EL.front());
        co_await wait(kStepSeconds);
    }
}

void ArenaTurret::findZombiesInRange() {
    _EL.clear();
    for (const Ref<SceneObject> zombie : GameManager::Instance().enemyList) {
        // With the default of 10 the range is 20 units. The list's order is kept, so the front
        // entry is the earliest one in range.
        if (zombie && object().distanceTo(*zombie) < 2 * ATTACTKARE && zombie->get<ArenaZombie>().alive())
            _EL.push_back(zombie);
    }
}

void ArenaTurret::turnAndFire(const SceneObject& target) {
    Vec3 angles = fireFit->angles();
    // Only the heading is taken from the target; the head keeps its other two angles.
    angles.y = fireFit->anglesFacing(target.position()).y;
    tween::turn(fireFit, angles, kTurnSeconds).then(*this, [this] {
        fireFrom(*bullect1);
        fireFrom(*bullect2);
    });
}
