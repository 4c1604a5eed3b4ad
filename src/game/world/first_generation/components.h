/*
 * Declares one function, which is handed the component registry by reference.
 */
#pragma once

#include "game/components.h"

void registerFirstGenerationComponents(Registry& registry);
