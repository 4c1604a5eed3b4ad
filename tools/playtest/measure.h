#pragma once

#include "playtest/run.h"

namespace playtest {

double residentMegabytes();

/// Runs that many frames, and says in one line how long they took and how much memory is in use.
std::string measure(Run& run, int frames, bool drawn);

}  // namespace playtest
