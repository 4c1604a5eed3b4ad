#pragma once

#include "game/prelude.h"

/// The first-generation soldiers, armoured cars, helicopters and tanks round the hero, which stop steering and firing.
List<Ref<SceneObject>> seizeOlderUnits(const Vec3& hero);
/// What the collapse does to one of them.
void crushOlderUnit(SceneObject& unit);
