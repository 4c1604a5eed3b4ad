/*
 * Drives a flying body frame by frame, homing while flloow is set and pushing straight ahead
 * otherwise. Coming within kReleaseDistance clears the target, which ends the homing.
 */
#include "game/combat/shots/homing.h"

#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace {

constexpr float kReleaseDistance = 5;
constexpr float kForceGrowth = 2;  // Per second.
constexpr float kHomingThrust = 200;
constexpr float kStraightThrust = 500;
constexpr float kTurnTime = 0.7f;

}  // namespace

void HomingFlight::describe(Description<HomingFlight>& d) {
    SETTINGS(d, flloow, isPlayer, look, force);
}

Ref<Body> HomingFlight::body() const {
    return hull().find<Body>();
}

void HomingFlight::onFrame() {
    if (frameTime() == 0) return;  // Turns that cannot end would only pile up.
    const Ref<Body> flying = body();
    if (!flying) return;
    if (!flloow) return flying->push(hull().forward() * kStraightThrust);

    if (object().distanceTo(*flloow) < kReleaseDistance) {
        flloow = nullptr;
    } else {
        home(*flying);
    }
}

void HomingFlight::home(Body& flying) {
    force += kForceGrowth * frameTime();
    // From 1, force gains 2 per second, so its rounded value changes every half second: 2 from 1.5
    // to 2.5 allows turning, 3 does not.
    if (roundToInt(force) % 2 == 0) look = false;
    // Old speed is dropped, so the missile follows its present heading without drifting.
    flying.velocity = Vec3(0);
    LookAtSet();
    flying.push(hull().forward() * kHomingThrust * force);
}

void HomingFlight::LookAtSet() {
    if (std::exchange(look, true)) return;
    tween::turn(hull(), hull().anglesFacing(flloow->position()), kTurnTime);
}
