/*
 * Declares the call that adds the canvas components to a registry.
 */
#pragma once

namespace engine {

class Registry;

void registerCanvasComponents(Registry& registry);

}  // namespace engine
