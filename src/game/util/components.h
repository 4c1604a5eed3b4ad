/*
 * Offers the registration of the utility components as a single function.
 */
#pragma once

#include "game/components.h"

void registerUtilComponents(Registry& registry);
