/*
 * Declares the one call that registers the city props' components.
 */
#pragma once

#include "game/components.h"

void registerCityPropComponents(Registry& registry);
