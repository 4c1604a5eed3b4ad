/*
 * Adds the navigation area, the agent and the obstacle to the given registry in one call.
 */
#include "engine/navigation/components.h"

#include "engine/content/registry.h"
#include "engine/navigation/agent.h"
#include "engine/navigation/area.h"
#include "engine/navigation/obstacle.h"

namespace engine {

void registerNavigationComponents(Registry& registry) {
    registry.add<NavigationArea, Agent, Obstacle>();
}

}  // namespace engine
