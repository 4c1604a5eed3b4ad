/*
 * Draws one posed particle into a list, by its style.
 */
#pragma once

#include "engine/particles/particle_style.h"

namespace engine {

class DrawList;

void drawParticle(DrawList& list, const ParticleStyle& style, const ParticlePose& pose);

}  // namespace engine
