#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
}

/// Keeps a skill button unusable for `steps` waits of `stepSeconds`, while its child image "Ice" runs empty.
Routine coolDown(Ref<Button> button, int steps, float stepSeconds);
