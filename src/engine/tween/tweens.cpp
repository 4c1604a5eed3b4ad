/*
 * Advances the tweens by one frame time per call and drops those that are done. Steps and
 * callbacks may start or stop other tweens, so stopping only marks a tween as over, after which
 * discardSpent() alone shrinks the list.
 */
#include "engine/tween/tweens.h"

#include "engine/scene/clock.h"

namespace engine {

namespace {

float eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::Out:
            return t * (2 - t);
        case Ease::In:
            return t * t;
        case Ease::InOut:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::QuarticIn:
            return t * t * t * t;
    }
    return t;
}

bool reachesEnd(const TweenState& tween, double time) {
    // An endless tween without duration ends at once; progressAt() would otherwise divide by 0.
    if (tween.passes == Tween::kEndlessly) return tween.duration <= 0;
    return time >= tween.duration * tween.passes - Clock::kTolerance;
}

float progressAt(const TweenState& tween, double time) {
    // Handled first, since fmod() would give 0 at the end of a pass. Two passes back and forth do
    // end at 0.
    if (reachesEnd(tween, time)) return tween.alternates && tween.passes % 2 == 0 ? 0 : 1;
    const double passes = time / tween.duration;
    // With a duration of 2 and a time of 2.5, passes is 1.25: the second pass, on its way back
    // from 1, is at 0.75 before easing.
    const bool backwards = tween.alternates && std::fmod(passes, 2) >= 1;
    const auto part = static_cast<float>(std::fmod(passes, 1));
    return eased(tween.ease, backwards ? 1 - part : part);
}

}  // namespace

void TweenState::advance(float scaledSeconds) {
    const float seconds = usesRealTime ? kStep : scaledSeconds;
    if (over || paused || !target || seconds <= 0) return;
    elapsed += seconds;
    const double time = elapsed - delay;
    if (time < -Clock::kTolerance) return;

    const bool stepped = guarded(*target.entity(), [&] { step(progressAt(*this, std::max(time, 0.0))); });
    // A step that did not go through ends the tween without callback or tidy-up.
    if (!stepped) over = true;
    if (over || !reachesEnd(*this, time)) return;
    // Set before the callback, which thus finds its tween over and gets no tidy-up by stopping it.
    over = true;
    if (callbackOwner) guarded(*callbackOwner, callback);
}

void TweenState::stop() {
    if (std::exchange(over, true)) return;
    if (tidyUp && target) tidyUp();
}

Tween Tweens::add(TweenState state) {
    return Tween(tweens_.emplace_back(std::make_shared<TweenState>(std::move(state))));
}

void Tweens::advance() {
    const float seconds = frameTime();
    // Tweens added meanwhile wait for the next call, and indexing survives the growth of the list.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) tweens_[i]->advance(seconds);
    discardSpent();
}

void Tweens::stopAll(const Entity& target) {
    for (const auto& tween : tweens_) {
        if (tween->target.entity() == &target) tween->stop();
    }
}

void Tweens::discardSpent() {
    for (const auto& tween : tweens_) {
        // Only the list still holds it, so no handle is left to resume it.
        const bool abandoned = tween->paused && tween.use_count() == 1;
        if (abandoned || !tween->target) tween->stop();
        // A handle may be kept for long, or by the callback itself: let go of what the tween has captured.
        if (tween->over) *tween = {.over = true};
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->over; });
}

}  // namespace engine
