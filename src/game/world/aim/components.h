/*
 * Declares the function that registers the aim layer's component.
 */
#pragma once

#include "game/components.h"

void registerAimComponents(Registry& registry);
