/*
 * Passes the calls on a handle to the state that it shares with the tween list, so options can
 * still be chained after the tween has been added.
 */
#include "engine/tween/handle.h"

#include "engine/tween/tweens.h"

namespace engine {

Tween Tween::ease(Ease curve) const {
    if (state_) state_->ease = curve;
    return *this;
}

Tween Tween::realTime() const {
    if (state_) state_->usesRealTime = true;
    return *this;
}

Tween Tween::after(float seconds) const {
    if (state_) state_->delay = seconds;
    return *this;
}

Tween Tween::repeat(int passes) const {
    if (state_) state_->passes = passes;
    return *this;
}

// Passes count single trips: 2 goes there and back once.
Tween Tween::backAndForth(int passes) const {
    if (state_) state_->alternates = true;
    return repeat(passes);
}

// A later call replaces the earlier callback. Once the tween is over the call is dropped, so the
// ended state captures nothing new.
Tween Tween::then(Component& owner, std::function<void()> call) const {
    if (state_ && !state_->over) {
        state_->callbackOwner = owner;
        state_->callback = std::move(call);
    }
    return *this;
}

void Tween::pause() const {
    if (state_) state_->paused = true;
}

void Tween::resume() const {
    if (state_) state_->paused = false;
}

void Tween::stop() const {
    if (state_) state_->stop();
}

bool Tween::running() const {
    return state_ && !state_->over && !state_->paused && state_->target;
}

}  // namespace engine
