/*
 * Declares the call that enters the modular heroes' components in a registry.
 */
#pragma once

#include "game/components.h"

void registerModularHeroComponents(Registry& registry);
