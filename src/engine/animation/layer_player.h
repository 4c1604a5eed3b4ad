#pragma once

#include <span>

#include "engine/animation/graph.h"

namespace engine {

/// Where one animator is in one layer of its graph: the current state, and those that are still fading out.
class LayerPlayer {
public:
    /// What happened during an advance, beyond the pose.
    struct Outcome {
        std::vector<const ClipEvent*> events;
        Vec3 travel{0};
    };

    explicit LayerPlayer(const AnimationGraph::Layer& layer);

    float weight;

    const AnimationGraph::Layer& layer() const { return *layer_; }
    const AnimationGraph::State& state() const { return *playing_.back().state; }
    bool isIn(int state) const { return state != AnimationGraph::kNone && &layer_->states[state] == &this->state(); }
    float progress() const { return static_cast<float>(playing_.back().progress); }
    float stateSeconds() const { return playing_.back().cycleSeconds(); }

    void enter(int state, float fadeSeconds, float startProgress = 0);
    /// The first transition that holds now, or null.
    const AnimationGraph::Transition* dueTransition(std::span<const float> parameters) const;
    void advance(float seconds, std::span<const float> parameters, Outcome& outcome);

    /// The pose of one target once this layer is laid over `below`.
    Pose poseOver(const Pose& below, std::size_t target, const Pose& rest) const;

private:
    struct Playing {
        const AnimationGraph::State* state;
        double progress = 0;
        float presence = 1;  ///< How far it has faded in over those before it.
        float fadeSeconds = 0;
        bool begun = false;
        float blendValue = 0;
        std::size_t lower = 0;  ///< It plays this motion ...
        float upperShare = 0;   ///< ... mixed with so much of the next.

        const AnimationGraph::Motion& motion(bool upper) const { return state->motions[lower + (upper ? 1 : 0)]; }
        float cycleSeconds() const;
        void followBlend(float parameter, float seconds);
        void advance(float seconds, Outcome* outcome);
        void report(double from, Outcome& outcome) const;
        Pose pose(std::size_t target, const Pose& rest) const;
    };

    const AnimationGraph::Layer* layer_;
    std::vector<Playing> playing_;  ///< The oldest first.
};

}  // namespace engine
