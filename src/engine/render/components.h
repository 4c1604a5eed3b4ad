/*
 * Declares the registration of rendering's components, with Registry only forward-declared.
 */
#pragma once

namespace engine {

class Registry;

void registerRenderComponents(Registry& registry);

}  // namespace engine
