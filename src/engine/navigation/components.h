/*
 * Declares the one call that adds the navigation components to a registry.
 */
#pragma once

namespace engine {

class Registry;

void registerNavigationComponents(Registry& registry);

}  // namespace engine
