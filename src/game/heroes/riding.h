#pragma once

#include "game/core/game_manager.h"

/// While the hero rides the mech, its own moves and blows wait: the HUD has hidden their buttons, but keys and clips
/// under way may still reach them.
inline bool ridesMech() {
    return GameManager::Instance().isdrive;
}
