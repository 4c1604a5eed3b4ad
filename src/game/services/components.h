/*
 * Declares the function that adds this folder's components to a registry.
 */
#pragma once

namespace engine {
class Registry;
}

void registerServiceComponents(engine::Registry& registry);
