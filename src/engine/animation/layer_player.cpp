/*
 * Plays one layer of a graph as a list of states, the newest last, each fading in over those
 * before it. `enter` adds a state, `dueTransition` tells which transition is ready without taking
 * it, and `advance` moves time on, reports events and travel, and drops states that are fully
 * covered. `poseOver` then mixes what is left. A state with a blend must be advanced before it is
 * posed, because followBlend chooses its motions.
 */
#include "engine/animation/layer_player.h"

namespace engine {
namespace {

/// Sums of frame times are not exact, so progress this close to a mark has reached it.
constexpr double kSlack = 1e-5;
/// Of states that fade at once; beyond it the oldest is dropped.
constexpr std::size_t kMostPlaying = 4;

}  // namespace

LayerPlayer::LayerPlayer(const AnimationGraph::Layer& layer) : weight(layer.weight), layer_(&layer) {
    // The fade of 0 also keeps `enter` from looking at the front of a list that is still empty.
    enter(0, 0);
}

void LayerPlayer::enter(int state, float fadeSeconds, float startProgress) {
    // Before the first advance there is no pose to fade from.
    if (fadeSeconds <= 0 || !playing_.front().begun) playing_.clear();
    if (playing_.size() == kMostPlaying) playing_.erase(playing_.begin());
    // A state on its own is fully present at once. One that starts at 0 has a fade above 0, since
    // the list would otherwise have been cleared.
    playing_.push_back({&layer_->states[state], startProgress, playing_.empty() ? 1.0f : 0.0f, fadeSeconds});
}

const AnimationGraph::Transition* LayerPlayer::dueTransition(std::span<const float> parameters) const {
    const auto holds = [&](const auto& condition) { return condition.holdsFor(parameters[condition.parameter]); };
    // Transitions from any state go before the state's own, and within each list the first that
    // holds wins.
    for (const auto* transitions : {&layer_->fromAnyState, &state().transitions}) {
        for (const AnimationGraph::Transition& transition : *transitions) {
            // Progress counts on past 1, so in a loop an `after` of 2 waits for two cycles.
            if (playing_.back().progress + kSlack < transition.after) continue;
            if (!transition.reenters && isIn(transition.to)) continue;
            if (std::ranges::all_of(transition.conditions, holds)) return &transition;
        }
    }
    return nullptr;
}

void LayerPlayer::advance(float seconds, std::span<const float> parameters, Outcome& outcome) {
    for (Playing& playing : playing_) {
        const int parameter = playing.state->blendParameter;
        // Comes before the advance, because the blend decides how long a cycle takes.
        if (parameter != AnimationGraph::kNone) playing.followBlend(parameters[parameter], seconds);
        // States that are fading out still move, but their events and travel no longer count.
        const bool isHeard = &playing == &playing_.back() && weight > 0;
        if (seconds > 0) playing.advance(seconds, isHeard ? &outcome : nullptr);
    }
    // Nothing shows from beneath a fully present state. With presences 1, 0.4, 1 and 0.2 the first
    // two go.
    for (std::size_t i = playing_.size() - 1; i > 0; --i) {
        if (playing_[i].presence < 1) continue;
        playing_.erase(playing_.begin(), playing_.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
}

Pose LayerPlayer::poseOver(const Pose& below, std::size_t target, const Pose& rest) const {
    Pose pose;
    for (const Playing& playing : playing_) {
        // The oldest has nothing beneath it and counts in full. For the others a presence of 0.25
        // gives a share of about 0.16.
        const float share = &playing == &playing_.front() ? 1 : glm::smoothstep(0.0f, 1.0f, playing.presence);
        pose = mixed(pose, playing.state->seeThrough ? below : playing.pose(target, rest), share);
    }
    return mixed(below, pose, weight);
}

// Both clips run on one progress, which keeps them in step. The upper motion is asked for only
// when it has a share, as there may be none.
float LayerPlayer::Playing::cycleSeconds() const {
    return blend(motion(false).clip->length, motion(upperShare > 0).clip->length, upperShare);
}

void LayerPlayer::Playing::followBlend(float parameter, float seconds) {
    const auto& motions = state->motions;
    const float wanted = std::clamp(parameter, motions.front().threshold, motions.back().threshold);
    // A state that has just been entered takes the value at once instead of gliding there from 0.
    blendValue = begun && state->smoothing > 0 ? blend(blendValue, wanted, seconds / state->smoothing) : wanted;
    // Arriving exactly spares sampling a second clip for ever after.
    if (std::abs(wanted - blendValue) < 1e-3f) blendValue = wanted;

    // With thresholds 0, 1 and 4 and a value of 2, `lower` ends at 1 and the motion at 4 gets a
    // third.
    lower = 0;
    while (lower + 1 < motions.size() && motions[lower + 1].threshold <= blendValue) ++lower;
    const bool hasUpper = lower + 1 < motions.size();
    upperShare = hasUpper ? fractionBetween(motion(false).threshold, motion(true).threshold, blendValue) : 0;
}

void LayerPlayer::Playing::advance(float seconds, Outcome* outcome) {
    const double from = progress;
    progress += static_cast<double>(seconds) * state->speed / cycleSeconds();
    if (presence < 1) presence += seconds / fadeSeconds;
    // Must come before `begun` is set, which tells `report` whether this is the first advance.
    if (outcome) report(from, *outcome);
    begun = true;
}

void LayerPlayer::Playing::report(double from, Outcome& outcome) const {
    // Without a loop, going from 0.9 to 1.2 covers only 0.1 of a cycle.
    const double cycles = state->loops ? progress - from : std::min(progress, 1.0) - std::min(from, 1.0);
    const Vec3 travel = blend(motion(false).clip->travel, motion(upperShare > 0).clip->travel, upperShare);
    outcome.travel += travel * static_cast<float>(cycles);

    // The first advance also takes in an event at the very start.
    const double after = begun ? from + kSlack : from - kSlack;
    const double until = progress + kSlack;
    const double lastCycle = state->loops ? std::floor(until) : 0;
    // Going from 1.9 to 2.1 tries cycles 1 and 2, so events at 0.95 and at 0 are both found. The
    // next advance begins where this window ends, so neither is reported twice.
    for (double cycle = state->loops ? std::floor(from) : 0; cycle <= lastCycle; ++cycle) {
        // Only the motion with the larger share reports, or a blend would give the state's events
        // twice.
        for (const ClipEvent& event : motion(upperShare >= 0.5f).events) {
            if (cycle + event.time > after && cycle + event.time <= until) outcome.events.push_back(&event);
        }
    }
}

Pose LayerPlayer::Playing::pose(std::size_t target, const Pose& rest) const {
    const auto time = static_cast<float>(state->loops ? progress - std::floor(progress) : std::min(progress, 1.0));
    const auto sample = [&](const AnimationGraph::Motion& played) {
        // A target that this clip does not key stays at rest.
        const Track* track = target < played.tracks.size() ? played.tracks[target] : nullptr;
        return track ? track->at(time, rest) : rest;
    };
    return upperShare > 0 ? mixed(sample(motion(false)), sample(motion(true)), upperShare) : sample(motion(false));
}

}  // namespace engine
