/*
 * Declares the one call that registers the game's camera components.
 */
#pragma once

#include "game/components.h"

void registerGameCameraComponents(Registry& registry);
