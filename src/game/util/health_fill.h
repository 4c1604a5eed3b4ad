#pragma once

#include "engine/scene/scene_object.h"
#include "game/prelude.h"

/// Sets a health bar that floats in the world: its child 0 is the fill, which is full at an x scale of 100.
inline void setFillScale(const SceneObject& bar, float scale) {
    SceneObject& fill = bar.child(0);
    fill.setLocalScale({scale, fill.localScale().y, fill.localScale().z});
}

inline void setHealthFill(const SceneObject& bar, int health, int fullHealth) {
    constexpr float kFullScale = 100;
    setFillScale(bar, fractionBetween(0, static_cast<float>(fullHealth), static_cast<float>(health)) * kFullScale);
}
