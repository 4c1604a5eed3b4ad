#include "engine/platform/links.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace engine {

namespace {

bool isWebAddress(const std::string& address) {
    const std::string lower = lowerCase(address);
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' '; };
    return (lower.starts_with("https://") || lower.starts_with("http://")) &&
           std::ranges::none_of(address, isBlankOrControl);
}

}  // namespace

void Browser::visit(const std::string& address) {
    // The address goes to the desktop's opener as one argument; no command line is built from it.
    if (SDL_OpenURL(address.c_str()) != 0) logWarning("Could not open {}: {}", address, SDL_GetError());
}

void openLink(const std::string& address) {
    if (isWebAddress(address)) {
        service<Browser>().visit(address);
    } else {
        logWarning("\"{}\" is not a web address, so it was not opened.", address);
    }
}

}  // namespace engine
