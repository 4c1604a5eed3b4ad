/*
 * Declares how particle components get registered, needing only Registry's name.
 */
#pragma once

namespace engine {

class Registry;

void registerParticleComponents(Registry& registry);

}  // namespace engine
