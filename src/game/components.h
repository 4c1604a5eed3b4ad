#pragma once

#include "game/prelude.h"

namespace engine {
class Registry;
}

/// Makes every component of the game known to content and scripts.
void registerGameComponents(Registry& registry);
