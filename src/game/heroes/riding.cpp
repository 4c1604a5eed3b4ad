/*
 * Sorts the stick into three gaits and passes them to the mech's animator.
 */
#include "game/heroes/riding.h"

#include "engine/animation/animator.h"

namespace {

constexpr float kRunningDeflection = 0.4f;

}  // namespace

Gait gaitOf(const Vec3& stick) {
    if (stick.x == 0 && stick.y == 0) return kResting;
    // Each axis is tested alone: (0.3, 0.3) walks, though its length is 0.42.
    return std::abs(stick.x) > kRunningDeflection || std::abs(stick.y) > kRunningDeflection ? kRunning : kWalking;
}

void showMechGait(Gait gait) {
    if (ridesMech()) GameManager::Instance().IS->get<Animator>().setWhole("Speed", gait);
}
