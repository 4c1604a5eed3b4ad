/*
 * Reads the command line into a `Setup`, plays the script with it and tells the outcome by the
 * exit status. The options write into the setup through references while the parser runs, so it
 * has to outlive the parsing.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/game_options.h"
#include "engine/base/text.h"
#include "playtest/interpreter.h"

namespace {

using namespace playtest;

void addOptions(CLI::App& app, Setup& setup) {
    GameOptions& game = setup.game;
    addGameOptions(app, game);
    app.add_option("--scene", setup.scene, "Start straight in this scene");
    app.add_option("--draw-every", setup.drawEvery, "Also draw one frame in so many");

    const auto readDate = [&game](const std::string& text) {
        game.date = Date::parse(text);
        // This makes the parsing itself fail, so `main` returns before any game is started.
        if (!game.date) throw CLI::ValidationError("--date", "expected YYYY-MM-DD");
    };
    app.add_option_function<std::string>("--date", readDate, "Today, as YYYY-MM-DD");

    const auto readKeys = [&setup](const std::vector<std::string>& texts) {
        for (const std::string& text : texts) {
            const List<std::string> key = split(text, '=');
            if (key.count() != 2) throw CLI::ValidationError("--key", "expected KEY=VALUE");
            // `world=sniper` stores "sniper" under "world".
            setup.keys[key[0]] = key[1];
        }
    };
    // Each `--key` takes just one value. An option with a vector would otherwise also swallow a
    // script path that follows it.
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
