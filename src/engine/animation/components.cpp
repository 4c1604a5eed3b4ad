/*
 * Adds the animator and the clip player to the registry it is given.
 */
#include "engine/animation/components.h"

#include "engine/animation/clip_player.h"
#include "engine/content/registry.h"

namespace engine {

void registerAnimationComponents(Registry& registry) {
    registry.add<Animator, ClipPlayer>();
}

}  // namespace engine
