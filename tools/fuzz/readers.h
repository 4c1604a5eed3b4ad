#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/random.h"

namespace fuzz {

/// One try: sound bytes to start from, and what reads them in a fresh run. It may refuse them with a Fault.
struct Trial {
    std::string what;
    std::string sample;
    std::function<void(const std::string& bytes)> read;
};

/// A trial of each thing that the game reads from outside. `scratch` is a folder that they may write to.
std::vector<Trial> trials(const std::filesystem::path& scratch, engine::Random& random);
/// Starts a silent run, and reads `bytes` in it.
void attempt(const Trial& trial, const std::string& bytes);

}  // namespace fuzz
