/*
 * Declares the one call that registers the traffic's components.
 */
#pragma once

#include "game/components.h"

void registerTrafficComponents(Registry& registry);
