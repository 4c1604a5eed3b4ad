#include <fmt/core.h>

#include <exception>

#include "app/application.h"
#include "engine/platform/quit_request.h"

int main(int argc, char** argv) {
    try {
        if (const auto options = app::readCommandLine(argc, argv)) app::Application(*options).run();
        return 0;
    } catch (const std::exception& error) {
        // A quit while the first scene loads stops the load, whatever reason it then gives; nothing is lost yet.
        if (engine::quitRequested()) return 0;
        fmt::print(stderr, "korvane: {}\n", error.what());
        return 1;
    }
}
