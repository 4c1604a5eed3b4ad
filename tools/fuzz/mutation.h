#pragma once

#include <string>

#include "engine/math/random.h"

namespace fuzz {

/// The text after a few random mishaps: changed bytes, lost or doubled stretches, and numbers taken to extremes.
std::string mutated(std::string text, engine::Random& random);

}  // namespace fuzz
