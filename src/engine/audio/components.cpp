/*
 * Makes SoundSource known to the registry that the caller passes in.
 */
#include "engine/audio/components.h"

#include "engine/audio/sound_source.h"
#include "engine/content/registry.h"

namespace engine {

void registerAudioComponents(Registry& registry) {
    registry.add<SoundSource>();
}

}  // namespace engine
