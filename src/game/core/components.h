/*
 * Declares the core group's registration, which registerGameComponents calls first.
 */
#pragma once

#include "game/components.h"

void registerCoreComponents(Registry& registry);
