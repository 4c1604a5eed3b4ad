#pragma once

#include "playtest/run.h"

namespace playtest {

/// Presses, drags, steers and types at random for about that long, the same way for the same seed. The controls
/// whose names begin with `spared` are disabled, which can keep it from leaving a mode.
void monkey(Run& run, float seconds, const std::optional<std::string>& spared);

}  // namespace playtest
