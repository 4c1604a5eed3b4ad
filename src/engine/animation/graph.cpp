/*
 * Tests transition conditions against parameter values and looks up states and parameters by name.
 */
#include "engine/animation/graph.h"

namespace engine {

bool AnimationGraph::Condition::holdsFor(float actual) const {
    if (actual < value) return test == Test::Less || test == Test::AtMost || test == Test::Unequal;
    if (actual > value) return test == Test::Greater || test == Test::AtLeast || test == Test::Unequal;
    return test == Test::Equal || test == Test::AtMost || test == Test::AtLeast;
}

int AnimationGraph::Layer::findState(std::string_view state) const {
    // In a layer "Arms", "Arms.Wave" is looked up as "Wave", while "ArmsUp" stays whole because no
    // dot follows the prefix.
    if (state.starts_with(name) && state.substr(name.size()).starts_with('.')) state.remove_prefix(name.size() + 1);
    return indexOfNamed(states, state);
}

int AnimationGraph::findParameter(std::string_view name) const {
    return indexOfNamed(parameters, name);
}

}  // namespace engine
