/*
 * Declares the call that adds the interface's components to a registry.
 */
#pragma once

#include "game/components.h"

void registerInterfaceComponents(Registry& registry);
