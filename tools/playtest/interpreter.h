#pragma once

#include <ostream>

#include "playtest/run.h"
#include "playtest/script.h"

namespace playtest {

/// Starts the game, plays the script and quits. What the script prints goes to `out`; the first line that does not
/// hold is a ScriptError.
void playScript(const std::string& file, const Setup& setup, std::ostream& out);

}  // namespace playtest
