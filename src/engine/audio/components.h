/*
 * Declares the one call that registers the audio components.
 */
#pragma once

namespace engine {

class Registry;

void registerAudioComponents(Registry& registry);

}  // namespace engine
