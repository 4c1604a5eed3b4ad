#include <fmt/core.h>

#include <exception>

#include "app/application.h"

int main(int argc, char** argv) {
    try {
        if (const auto options = app::readCommandLine(argc, argv)) app::Application(*options).run();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "korvane: {}\n", error.what());
        return 1;
    }
}
