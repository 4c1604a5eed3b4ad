#pragma once

#include "game/prelude.h"

namespace Modularity {

/// The trigger in front of the brute's hands, which knows what could be picked up and what is held.
class HoldGameObject : public Component {
public:
    Ref<SceneObject> BeGrabable;   ///< Within reach.
    Ref<SceneObject> HasGrabable;  ///< In the hand.

    static void describe(Description<HoldGameObject>& d);

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

}  // namespace Modularity
