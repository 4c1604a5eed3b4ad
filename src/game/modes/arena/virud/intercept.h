#pragma once

#include "game/prelude.h"

/// Where a shot that leaves `from` at `speed` first meets a target that keeps its velocity. If it never can, that is
/// where the target is now.
Vec3 interceptPoint(Vec3 from, float speed, Vec3 target, Vec3 targetVelocity);
