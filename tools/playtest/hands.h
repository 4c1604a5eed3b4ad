#pragma once

// A player's fingers and keys. Each of these runs the frames that it takes.

#include "engine/canvas/joystick.h"
#include "playtest/run.h"

namespace playtest {

/// One finger, fed to the game as a window would. Points are screen points.
class Finger {
public:
    explicit Finger(int id) : id_(id) {}

    bool down() const { return down_; }
    /// Lifts it first, if it is down.
    void press(Vec2 point);
    void moveTo(Vec2 point);
    void moveBy(Vec2 offset) { moveTo(point_ + offset); }
    void lift();

private:
    int id_;
    Vec2 point_{0};
    bool down_ = false;
};

/// What the fingers are in the middle of. A service, so that a restart lets go of everything.
struct Hands {
    Finger tapping{1};
    Finger holding{2};
    Finger steering{3};
    Finger dragging{4};
    Ref<Joystick> stick;  ///< The one that `steering` is on.
};

inline Hands& hands() {
    return service<Hands>();
}

void press(Run& run, const SceneObject& control);
void hold(Run& run, const SceneObject& control);
void release(Run& run);
void drag(Run& run, Vec2 from, Vec2 offset, float seconds);
void setKey(Run& run, const std::string& name, bool down);

/// Holds the movement stick there, or lets go of it at zero. False if there is none to touch.
[[nodiscard]] bool tiltStick(Run& run, Vec2 value);
void releaseStick(Run& run);

}  // namespace playtest
