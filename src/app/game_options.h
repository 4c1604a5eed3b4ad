#pragma once

namespace CLI {
class App;
}

namespace engine {
struct GameOptions;
}

/// The command-line options that the game and the playtest tool share. They are read into `game`.
void addGameOptions(CLI::App& parser, engine::GameOptions& game);
