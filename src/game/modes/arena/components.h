/*
 * Declares the call that puts the arena components into a registry.
 */
#pragma once

#include "game/components.h"

void registerArenaComponents(Registry& registry);
