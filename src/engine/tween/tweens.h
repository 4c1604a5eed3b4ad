#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/handle.h"

namespace engine {

/// One tween, shared by the run's list and the handles on it.
struct TweenState {
    AnyRef target;
    std::function<void(float)> step;
    std::function<void()> tidyUp;
    Ref<Component> callbackOwner;
    std::function<void()> callback;

    double duration = 0;  ///< Of one pass.
    double delay = 0;
    double elapsed = 0;
    int passes = 1;
    Ease ease = Ease::Out;
    bool alternates = false;
    bool usesRealTime = false;
    bool paused = false;
    bool over = false;

    void advance(float scaledSeconds);
    void stop();
};

/// The run's tweens, oldest first. The Game advances them; game code uses tween.h instead.
class Tweens {
public:
    Tween add(TweenState state);
    /// Those that are started meanwhile wait for the next frame.
    void advance();
    void stopAll(const Entity& target);
    int count() const { return static_cast<int>(tweens_.size()); }

private:
    void discardSpent();

    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
