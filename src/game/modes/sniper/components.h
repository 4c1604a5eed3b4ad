/*
 * Declares the one entry point through which the sniper mode's components are registered.
 */
#pragma once

#include "game/components.h"

void registerSniperComponents(Registry& registry);
