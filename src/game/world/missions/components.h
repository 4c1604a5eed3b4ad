/*
 * Declares the function that registers the mission components.
 */
#pragma once

#include "game/components.h"

void registerMissionComponents(Registry& registry);
