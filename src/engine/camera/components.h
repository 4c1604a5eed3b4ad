/*
 * Declares the call that adds the camera components to a registry.
 */
#pragma once

namespace engine {

class Registry;

void registerCameraComponents(Registry& registry);

}  // namespace engine
