#pragma once

union SDL_Event;

namespace app {

/// Hands a mouse, touch, key or text event to the game's Input, and ignores any other.
void feedInput(const SDL_Event& event);

}  // namespace app
