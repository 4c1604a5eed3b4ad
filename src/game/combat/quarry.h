#pragma once

#include "game/prelude.h"

/// Finds the skills' victims. This is the one place where combat knows the units of the city and of the arenas.
namespace quarry {

/// Army units come before traffic cars.
Ref<SceneObject> firstCityUnit(const Vec3& center, float reach);
/// The spawner's live soldiers, jeeps and tanks: what a drone may attack.
List<Ref<SceneObject>> droneCandidates();

// These two stop what they find from steering itself.
List<Ref<SceneObject>> seizeCityUnits(const Vec3& center, float reach);
List<Ref<SceneObject>> seizeVirudZombies(const Vec3& center, float reach);  ///< The final boss is spared.

Ref<SceneObject> oldestSurvivalZombie();
Ref<SceneObject> oldestVirudZombie();

}  // namespace quarry
