/*
 * Declares the call that adds the animation components to a registry.
 */
#pragma once

namespace engine {

class Registry;

void registerAnimationComponents(Registry& registry);

}  // namespace engine
