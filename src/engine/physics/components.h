/*
 * Lets callers register the physics components without including their headers.
 */
#pragma once

namespace engine {

class Registry;

void registerPhysicsComponents(Registry& registry);

}  // namespace engine
