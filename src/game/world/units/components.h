/*
 * Declares the call that enters the unit components in a registry.
 */
#pragma once

#include "game/components.h"

void registerUnitComponents(Registry& registry);
