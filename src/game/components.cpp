#include "game/components.h"

void registerGameComponents([[maybe_unused]] Registry& registry) {}
