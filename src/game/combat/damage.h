#pragma once

#include "engine/scene/scene_object.h"
#include "game/prelude.h"

/// The heroes' weapons hurt these two tags.
inline bool isEnemyOrCar(const SceneObject& object) {
    return object.hasTag("Enemy") || object.hasTag("Car");
}

/// Whatever can be damaged answers this message.
inline void hurt(SceneObject& victim, int damage) {
    victim.send("BeAttack", damage);
}

/// Walls and buildings of the city.
inline constexpr int kBuildingLayer = 8;
