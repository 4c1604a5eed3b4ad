#include "app/input_events.h"

#include <SDL.h>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"

namespace app {

namespace {

using engine::Input;
using engine::input;
using engine::Vec2;

constexpr SDL_FingerID kFingerIdMask = 0xffffff;

// SDL echoes a finger as a mouse, and may echo the mouse as a finger; a touchpad's fingers are on no window.

void feedMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    const Vec2 point(event.x, event.y);
    event.state == SDL_PRESSED ? input().pressPointer(Input::kMouse, point)
                               : input().releasePointer(Input::kMouse, point);
}

void feedFinger(const SDL_TouchFingerEvent& event) {
    if (event.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const int id = Input::kMouse + 1 + static_cast<int>(event.fingerId & kFingerIdMask);
    const Vec2 point = Vec2(event.x, event.y) * Vec2(engine::service<engine::Screen>().windowSize());
    if (event.type == SDL_FINGERDOWN) input().pressPointer(id, point);
    if (event.type == SDL_FINGERMOTION) input().movePointer(id, point);
    if (event.type == SDL_FINGERUP) input().releasePointer(id, point);
}

/// Keys go by their place on the keyboard, so that WASD is the same cluster in every layout.
void feedKey(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    const char* name = SDL_GetScancodeName(event.keysym.scancode);
    event.state == SDL_PRESSED ? input().pressKey(name) : input().releaseKey(name);
}

}  // namespace

void feedInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return feedMouseButton(event.button);
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            return input().movePointer(Input::kMouse, Vec2(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return input().turnWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return feedFinger(event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return feedKey(event.key);
        case SDL_TEXTINPUT:
            return input().typeText(event.text.text);
    }
}

}  // namespace app
