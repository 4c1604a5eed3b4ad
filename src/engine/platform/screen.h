#pragma once

#include "engine/base/services.h"
#include "engine/math/vector.h"

namespace engine {

/// The screen as the game sees it. It has the window's shape and just contains 1280 x 720 "pixels", which the
/// renderer scales to the window; so layouts, markers and drags are the same on every monitor.
class Screen {
public:
    static constexpr Vec2 kReference{1280, 720};

    void setWindowSize(glm::ivec2 size) { window_ = glm::max(size, glm::ivec2(1)); }
    glm::ivec2 windowSize() const { return window_; }
    /// Window pixels per screen pixel.
    float magnification() const { return std::min(window_.x / kReference.x, window_.y / kReference.y); }
    Vec2 size() const { return glm::round(Vec2(window_) / magnification()); }

private:
    glm::ivec2 window_{kReference};
};

/// In whole pixels. Screen points count from the bottom left.
inline Vec2 screenSize() {
    return service<Screen>().size();
}

}  // namespace engine
