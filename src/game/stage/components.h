/*
 * Declares the function that adds the stage components to a registry.
 */
#pragma once

#include "game/components.h"

void registerStageComponents(Registry& registry);
