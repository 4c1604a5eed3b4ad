/*
 * Declares the call that puts the survival arena's components into a registry.
 */
#pragma once

#include "game/components.h"

void registerSurvivalComponents(Registry& registry);
