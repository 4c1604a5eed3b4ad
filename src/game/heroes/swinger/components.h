/*
 * Declares the call that registers the swinger's components with a registry.
 */
#pragma once

#include "game/components.h"

void registerSwingerComponents(Registry& registry);
