#pragma once

#include <optional>

#include "engine/animation/clip.h"

namespace engine {

/// An animator's states and the ways between them, shared by all who use it. docs/content/animation.md has the format.
struct AnimationGraph {
    static constexpr int kNone = -1;

    struct Parameter {
        enum class Type { Number, Whole, Flag, Trigger };
        std::string name;
        Type type = Type::Number;
        float initial = 0;
    };

    struct Condition {
        enum class Test { Less, AtMost, Equal, Unequal, AtLeast, Greater };
        int parameter = kNone;
        Test test = Test::Unequal;
        float value = 0;

        bool holdsFor(float actual) const;
    };

    struct Transition {
        int to = kNone;
        std::vector<Condition> conditions;
        float after = 0;       ///< The progress that the state must have reached.
        float fade = 0.15f;    ///< Seconds.
        bool reenters = true;  ///< It may lead from a state to that same state.
    };

    /// One of a state's clips.
    struct Motion {
        float threshold = 0;  ///< The blend value at which it plays alone.
        const Clip* clip = nullptr;
        std::vector<ClipEvent> events;     ///< The clip's and the state's, by time.
        std::vector<const Track*> tracks;  ///< By target; null or missing where the clip keys nothing.
    };

    struct State {
        std::string name;
        std::vector<Motion> motions;  ///< By threshold; at least one.
        int blendParameter = kNone;
        float smoothing = 0.1f;  ///< Seconds in which the blend covers most of a jump of its parameter.
        float speed = 1;
        bool loops = false;
        bool limbPass = false;
        bool seeThrough = false;  ///< It has no clip, and shows the layers below.
        std::vector<Transition> transitions;
    };

    struct Layer {
        std::string name;
        float weight = 1;
        std::vector<std::string> joints;  ///< It moves these and all below them; none means everything.
        std::vector<State> states;
        std::vector<Transition> fromAnyState;

        /// By its own name or by "Layer.State"; kNone if there is no such state.
        int findState(std::string_view state) const;
    };

    /// An object that some clip keys.
    struct Target {
        std::string name;
        Channels channels;
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    std::vector<Target> targets;
    float playFade = 0;  ///< Seconds over which a state that is played by name blends in.

    int findParameter(std::string_view name) const;

    static AnimationGraph fromContent(const Node& node);
};

/// The place of the first item with that `name`, or AnimationGraph::kNone.
template <class T>
int indexOfNamed(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? AnimationGraph::kNone : static_cast<int>(found - items.begin());
}

}  // namespace engine
