/*
 * Declares the function that registers the city HUD's components.
 */
#pragma once

#include "game/components.h"

void registerCityHudComponents(Registry& registry);
