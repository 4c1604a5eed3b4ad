/*
 * Tracks what the hands could take and broadcasts COUCH as a prop is offered or withdrawn.
 */
#include "game/heroes/modular/grab_reach.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/core/event_center.h"
#include "game/core/target_tag.h"

namespace Modularity {

void HoldGameObject::describe(Description<HoldGameObject>& d) {
    STATE(d, BeGrabable, HasGrabable);
}

void HoldGameObject::onTriggerEnter(Collider& other) {
    const Ref<ArticalTag> tag = other.object().find<ArticalTag>();
    if (!tag || !tag->isGrabable) return;
    // The latest to enter replaces an earlier offer.
    BeGrabable = other.object();
    EventCenter::Broadcast(EventCentType::COUCH, true);
}

void HoldGameObject::onTriggerExit(Collider& other) {
    // With A and then B inside, A's leaving must not withdraw B.
    if (BeGrabable != Ref(other.object())) return;
    BeGrabable = nullptr;
    EventCenter::Broadcast(EventCentType::COUCH, false);
}

}  // namespace Modularity
