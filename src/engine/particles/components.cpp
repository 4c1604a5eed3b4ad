/*
 * Adds the Particles type to the registry that is passed in.
 */
#include "engine/particles/components.h"

#include "engine/content/registry.h"
#include "engine/particles/particles.h"

namespace engine {

void registerParticleComponents(Registry& registry) {
    registry.add<Particles>();
}

}  // namespace engine
