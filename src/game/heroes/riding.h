#pragma once

#include "game/core/game_manager.h"

/// A hero's pace on the stick, which the mech that it rides takes as its own.
enum Gait { kResting, kWalking, kRunning };

/// A stick at 0 on both axes rests, and one past 0.4 on either axis runs.
Gait gaitOf(const Vec3& stick);

/// While the hero rides the mech, its own moves and blows wait: the HUD has hidden their buttons, but keys and clips
/// under way may still reach them.
inline bool ridesMech() {
    return GameManager::Instance().isdrive;
}

/// While the hero rides the mech, the mech walks at the hero's gait.
void showMechGait(Gait gait);
