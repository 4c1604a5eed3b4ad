/*
 * Turns the program's arguments into Options that are ready to use, or throws one line of advice.
 * Defaults are filled in first, the parser then overwrites them through references, and last the
 * two folders are settled and checked. The folders have to wait until after parsing, since only
 * then is it known which ones were named.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/game_options.h"

namespace app {

namespace {

namespace fs = std::filesystem;

/// A folder of content, even one that lacks a file: the load then names the file.
bool holdsContent(const fs::path& folder) {
    // With an error code a missing or unreadable folder counts as "no" instead of throwing.
    std::error_code ignored;
    return fs::is_directory(folder / "scenes", ignored);
}

/// Beside the program or in a folder above it, else in the working directory.
fs::path findContent() {
    std::error_code ignored;
    // For /opt/korvane/bin/korvane this tries /opt/korvane/bin/content, /opt/korvane/content,
    // /opt/content and /content. The root has no relative path, which ends the loop, and neither
    // has the empty path that a failed read_symlink gives.
    for (fs::path folder = fs::read_symlink("/proc/self/exe", ignored); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (holdsContent(folder / "content")) return folder / "content";
    }
    return "content";
}

fs::path usualDataFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "korvane";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/korvane";
    throw std::runtime_error("There is no home folder to keep progress in. Name a folder with --data-dir.");
}

/// The folder itself, or the nearest path above it that exists, if that is no folder: then nothing could be kept.
std::optional<fs::path> fileInTheWay(const fs::path& folder) {
    std::error_code unknown;
    // The path is made absolute so that the climb can reach the root, whose parent is itself. With
    // a file /tmp/notes, the folder /tmp/notes/save does not exist, so the climb goes on and
    // returns /tmp/notes.
    for (fs::path path = fs::absolute(folder, unknown); !path.empty(); path = path.parent_path()) {
        const fs::file_status status = fs::status(path, unknown);
        if (fs::exists(status)) return fs::is_directory(status) ? std::nullopt : std::optional(path);
        if (path == path.parent_path()) break;
    }
    return std::nullopt;
}

void checkDataFolder(const fs::path& folder) {
    const std::optional<fs::path> file = fileInTheWay(folder);
    if (!file) return;
    const std::string where = *file == fs::absolute(folder) ? "it" : fmt::format("\"{}\"", file->string());
    throw std::runtime_error(
        fmt::format("Progress cannot be kept in \"{}\", since {} is not a folder. Name a folder with --data-dir.",
                    folder.string(), where));
}

void completeFolders(engine::GameOptions& game) {
    // The usual folder is looked up only if none was named, so a missing HOME does not matter with
    // --data-dir.
    if (game.dataFolder.empty()) game.dataFolder = usualDataFolder();
    checkDataFolder(game.dataFolder);
    if (holdsContent(game.contentFolder)) return;
    throw std::runtime_error(fmt::format("The game's content is not in \"{}\". Name its folder with --content.",
                                         game.contentFolder.string()));
}

}  // namespace

std::optional<Options> readCommandLine(int argc, char** argv) {
    Options options{.game = {.contentFolder = findContent(), .seed = std::random_device()()}};
    CLI::App parser("Korvane, a 3D action game.", "korvane");
    parser.set_version_flag("--version", "Korvane " KORVANE_VERSION);
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    parser.add_flag("--mute", options.game.mute, "Play without sound");
    addGameOptions(parser, options.game);
    parser.add_flag("--debug-draw", options.debugDraw, "Show the outlines that are drawn for developers");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        parser.exit(request);
        return {};
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{}. See --help.", error.what()));
    }
    completeFolders(options.game);
    return options;
}

}  // namespace app
