#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

/// What a routine can wait for. Write `co_await wait(0.5f);`.
struct Wait {
    enum class Kind { Scaled, Real, FrameEnd };
    Kind kind = Kind::Real;
    float seconds = 0;
};

/// Ends in the first frame at or past its time, never in the frame in which it began.
[[nodiscard]] inline Wait wait(float seconds) {
    return {Wait::Kind::Scaled, seconds};
}
[[nodiscard]] inline Wait waitReal(float seconds) {
    return {Wait::Kind::Real, seconds};
}
[[nodiscard]] inline Wait nextFrame() {
    return {Wait::Kind::Real, 0};
}
[[nodiscard]] inline Wait endOfFrame() {
    return {Wait::Kind::FrameEnd, 0};
}

/// Timed behaviour written as straight code. Nothing runs until it is given to Component::start, or awaited by
/// another routine, which then goes on when this one ends.
///
/// A routine is a member function that takes its arguments by value. g++ 12 destroys temporaries inside a
/// `co_await` expression twice, so name a lambda or an aggregate before awaiting with it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait waitingFor;
        Routine* inner = nullptr;  ///< The routine being awaited, while it has not ended.

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(Wait what) {
            waitingFor = what;
            return {};
        }
        std::suspend_always await_transform(Routine&& routine) {
            inner = &routine;
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle_); }

    /// Runs to the next wait and returns it, or returns null at the routine's end.
    const Wait* resume();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

/// A handle on a started routine or a delayed call. Dropping it changes nothing.
class Task {
public:
    Task() = default;
    explicit Task(std::uint64_t id) : id_(id) {}

    bool running() const;
    void stop();

private:
    std::uint64_t id_ = 0;
};

}  // namespace engine
