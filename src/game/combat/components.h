/*
 * Declares the call that adds the combat components to a registry.
 */
#pragma once

#include "game/components.h"

void registerCombatComponents(Registry& registry);
