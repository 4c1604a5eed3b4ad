/*
 * Declares the one call that registers the main hero's components.
 */
#pragma once

#include "game/components.h"

void registerMainHeroComponents(Registry& registry);
