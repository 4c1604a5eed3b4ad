/*
 * Registers the physics components in a single call; Collider itself is left out, as it is
 * abstract.
 */
#include "engine/physics/components.h"

#include "engine/content/registry.h"
#include "engine/physics/body.h"
#include "engine/physics/character.h"
#include "engine/physics/layer_rules.h"
#include "engine/physics/wheel.h"

namespace engine {

void registerPhysicsComponents(Registry& registry) {
    registry.add<Body, BoxCollider, CapsuleCollider, Character, LayerVariant, SphereCollider, Wheel>();
}

}  // namespace engine
