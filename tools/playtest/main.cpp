#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/base/text.h"
#include "playtest/interpreter.h"

namespace {

using namespace playtest;

/// The two sides of `text` round a separator, or a complaint about `option`.
List<std::string> halves(const std::string& text, char separator, const std::string& option) {
    List<std::string> pieces = split(text, separator);
    if (pieces.count() != 2) throw CLI::ValidationError(option, std::string("expected one '") + separator + "'");
    return pieces;
}

void addOptions(CLI::App& app, Setup& setup) {
    GameOptions& game = setup.game;
    app.add_option("--seed", game.seed, "The same seed and script give the same game");
    app.add_option("--data-dir", game.dataFolder, "Where progress is kept; without it, a fresh install");
    app.add_option("--content", game.contentFolder, "The content folder");
    app.add_option("--scene", setup.scene, "Start straight in this scene");
    app.add_flag("--verbose", game.verbose, "Show the game's debug prints");

    const std::map<std::string, GameOptions::Ads> ads{
        {"all", GameOptions::Ads::All}, {"rewarded", GameOptions::Ads::Rewarded}, {"none", GameOptions::Ads::None}};
    app.add_option("--ads", game.ads, "Which kinds of ad load")->transform(CLI::CheckedTransformer(ads));

    const auto readDate = [&game](const std::string& text) {
        game.date = Date::parse(text);
        if (!game.date) throw CLI::ValidationError("--date", "expected YYYY-MM-DD");
    };
    app.add_option_function<std::string>("--date", readDate, "Today, as YYYY-MM-DD");

    const auto readSize = [&game](const std::string& text) {
        const List<std::string> sides = halves(text, 'x', "--size");
        game.windowSize = {parseInt(sides[0]).value_or(0), parseInt(sides[1]).value_or(0)};
        if (game.windowSize.x < 1 || game.windowSize.y < 1) throw CLI::ValidationError("--size", "expected 1280x720");
    };
    app.add_option_function<std::string>("--size", readSize, "The window's size, as 1280x720");

    const auto readKeys = [&setup](const std::vector<std::string>& texts) {
        for (const std::string& text : texts) {
            const List<std::string> key = halves(text, '=', "--key");
            setup.keys[key[0]] = key[1];
        }
    };
    app.add_option_function<std::vector<std::string>>("--key", readKeys, "A scene key, as world=sniper")
        ->allow_extra_args(false);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays Korvane from a script, without a window. See docs/playtest.md."};
    std::string script;
    Setup setup;
    app.add_option("script", script, "The script to play")->required();
    addOptions(app, setup);
    CLI11_PARSE(app, argc, argv);

    try {
        playScript(script, setup, std::cout);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
