/*
 * Registers the shared options on a parser, which stores what it reads in the caller's
 * GameOptions. Plain values are bound directly, while the size and the ads pass through a reader
 * that returns a value or throws a CLI::ValidationError. That is also a CLI::ParseError, so the
 * handler in readCommandLine catches it.
 */
#include "app/game_options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/base/text.h"
#include "engine/game.h"

using namespace engine;

namespace {

constexpr int kLongestSide = 8192;

glm::ivec2 readSize(const std::string& text) {
    const List<std::string> sides = split(text, 'x');
    const auto side = [&](int index) {
        // Text that is no number, or that has not exactly two parts, becomes 0 and so fails the
        // range test below. "1280x720" gives 1280 and 720, while "1280" is refused.
        const int pixels = sides.count() == 2 ? parseInt(sides[index]).value_or(0) : 0;
        if (pixels >= 1 && pixels <= kLongestSide) return pixels;
        throw CLI::ValidationError("--size", fmt::format("expected a size such as 1280x720, up to {}", kLongestSide));
    };
    return {side(0), side(1)};
}

GameOptions::Ads readAds(const std::string& text) {
    if (text == "all") return GameOptions::Ads::All;
    if (text == "rewarded") return GameOptions::Ads::Rewarded;
    if (text == "none") return GameOptions::Ads::None;
    throw CLI::ValidationError("--ads", "expected all, rewarded or none");
}

}  // namespace

void addGameOptions(CLI::App& parser, GameOptions& game) {
    // The parser keeps these functions and calls them while it parses, so `game` must outlive the
    // parsing.
    const auto setSize = [&game](const std::string& text) { game.windowSize = readSize(text); };
    const auto setAds = [&game](const std::string& text) { game.ads = readAds(text); };
    parser.add_option_function<std::string>("--size", setSize, "The window's size (1280x720)")->type_name("WxH");
    parser.add_option("--data-dir", game.dataFolder, "Where progress is kept")->type_name("DIR");
    parser.add_option("--content", game.contentFolder, "The content folder")->type_name("DIR");
    parser.add_option_function<std::string>("--ads", setAds, "Which ads load: all, rewarded (the default) or none");
    parser.add_option("--seed", game.seed, "The same seed and input give the same game");
    parser.add_flag("--verbose", game.verbose, "Show the game's debug prints");
}
