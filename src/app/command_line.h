#pragma once

#include <optional>

#include "engine/game.h"

namespace app {

struct Options {
    engine::GameOptions game;
    bool fullscreen = false;
    bool debugDraw = false;
};

/// Nothing when the command line only asked for the help or the version, which has then been printed. What is wrong
/// with it is thrown, as one line that says what to do.
std::optional<Options> readCommandLine(int argc, char** argv);

}  // namespace app
