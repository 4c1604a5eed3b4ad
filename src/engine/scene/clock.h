#pragma once

#include <cstdint>

#include "engine/base/services.h"

namespace engine {

/// A frame in real seconds, and a physics step in scaled ones.
inline constexpr float kStep = 1.0f / 60;

/// The run's time. Scaled time is what play counts; real time goes on while the game is paused.
struct Clock {
    /// Sums of steps are not exact, so a moment this close counts as reached: 0.1 s is six frames.
    static constexpr double kTolerance = 1e-4;

    float scale = 1;         ///< Takes effect with the next frame.
    float delta = kStep;     ///< Scaled seconds of this frame, or of the physics step during one.
    double now = 0;          ///< Scaled seconds since the run began.
    std::int64_t frame = 0;  ///< Frames begun so far.

    double realNow() const { return static_cast<double>(frame) / 60; }
    void advance() {
        ++frame;
        delta = kStep * scale;
        now += static_cast<double>(scale) / 60;
    }
};

inline float frameTime() {
    return service<Clock>().delta;
}
inline float gameTime() {
    return static_cast<float>(service<Clock>().now);
}
inline float realTime() {
    return static_cast<float>(service<Clock>().realNow());
}
inline float timeScale() {
    return service<Clock>().scale;
}
inline void setTimeScale(float scale) {
    service<Clock>().scale = scale < 0 ? 0 : scale;
}

}  // namespace engine
