/*
 * Swaps its object in as the aim layer's goal when enabled, keeping the previous one to restore.
 */
#include "game/stage/goal_marker.h"

#include "engine/scene/scene.h"
#include "game/world/aim/aim_layer.h"

void GoalMarker::onEnable() {
    aimLayer_ = findInScene<SecoundUi>();
    if (aimLayer_) earlierGoal_ = std::exchange(aimLayer_->tartgetPos, object());
}

void GoalMarker::onDisable() {
    // A goal that something else has set since then is left alone.
    if (!aimLayer_ || aimLayer_->tartgetPos != Ref(object())) return;
    aimLayer_->tartgetPos = earlierGoal_ && earlierGoal_->active() ? earlierGoal_ : nullptr;
}
