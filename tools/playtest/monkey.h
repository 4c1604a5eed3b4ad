#pragma once

#include "playtest/run.h"

namespace playtest {

/// Presses, drags, steers and types at random for about that long, the same way for the same seed.
void monkey(Run& run, float seconds);

}  // namespace playtest
