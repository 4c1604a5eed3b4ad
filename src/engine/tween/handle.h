#pragma once

// All that a component's header needs in order to keep a tween. Its source file includes "engine/tween/tween.h".

#include <functional>
#include <memory>

namespace engine {

class Component;
struct TweenState;

/// How a tween's progress is spread over its time. The curves are quadratic unless their name says otherwise.
enum class Ease { Linear, Out, In, InOut, QuarticIn };

/// A handle on a change over time. Dropping it changes nothing, and calls on one that is unset or over do nothing.
class Tween {
public:
    static constexpr int kEndlessly = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    // Options, chained onto the call that starts it.

    Tween ease(Ease curve) const;  ///< Ease::Out without it.
    Tween realTime() const;        ///< Goes on at time scale 0.
    Tween after(float seconds) const;
    /// Plays that many passes in all, each from the start.
    Tween repeat(int passes = kEndlessly) const;
    /// Plays that many passes in all, every second one backwards.
    Tween backAndForth(int passes = kEndlessly) const;
    /// Called when it has run to its end, if `owner` still exists; not when it is stopped or its target is removed.
    Tween then(Component& owner, std::function<void()> call) const;

    /// One that is paused and that no handle holds any more is discarded.
    void pause() const;
    void resume() const;
    /// Leaves the value where it has got to.
    void stop() const;
    /// Neither over nor paused.
    bool running() const;

private:
    std::shared_ptr<TweenState> state_;
};

}  // namespace engine
