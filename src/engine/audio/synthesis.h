#pragma once

#include "engine/audio/oscillator.h"

namespace engine {

/// The whole sound, the same every time. It touches nothing but the recipe, so any thread may call it.
Samples synthesise(const Recipe& recipe);

}  // namespace engine
