#pragma once

#include "game/prelude.h"

namespace BaseMonoManager {
class SecoundUi;
}

/// While it is shown, the aim layer's goal marker points at its object. Then the marker returns to the goal before.
class GoalMarker : public Component {
private:
    void onEnable() override;
    void onDisable() override;

    Ref<BaseMonoManager::SecoundUi> aimLayer_;
    Ref<SceneObject> earlierGoal_;
};
