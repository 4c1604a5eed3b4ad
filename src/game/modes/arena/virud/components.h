/*
 * Declares the one call that registers the arena's components.
 */
#pragma once

#include "game/prelude.h"

namespace engine {
/* A forward declaration is enough here, since the registry is passed by reference. */
class Registry;
}

void registerVirudComponents(Registry& registry);
