#pragma once

#include "game/prelude.h"

/// How a pickup catches the eye while it waits.
enum class PickupMotion { ROTATE, SCALE };

/// Keeps the object spinning, or swelling to twice the unit size and back, for as long as it exists.
void startIdleMotion(SceneObject& object, PickupMotion motion);
