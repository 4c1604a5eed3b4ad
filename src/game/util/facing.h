#pragma once

#include "engine/tween/handle.h"
#include "game/prelude.h"

/// Turns an object toward a target, about one axis only.
namespace Tools::PosSwich {

/// At once: heads `trans` for the target, and stands it upright.
void RotationAt(Ref<SceneObject> trans, Ref<SceneObject> targetPos);
void RotationAt(Ref<SceneObject> trans, const Vec3& targetPos);
/// The same over `time` seconds, at an even pace.
void RotationAt(Ref<SceneObject> trans, Ref<SceneObject> targetPos, float time);

void RotationYAt(Ref<SceneObject> trans, Ref<SceneObject> targetPos);
/// A turret's slow tracking, for every frame: replaces the last such turn of `trans` by a new one, which takes two
/// seconds whatever `time` says. Returns how far apart the two headings are, unwrapped: 350 for 5 and 355.
float RotationYAt(Ref<SceneObject> trans, Ref<SceneObject> targetPos, float time, Tween& tw);

/// Changes only the pitch.
void RotationXAt(Ref<SceneObject> trans, Ref<SceneObject> targetPos);
/// Faces the target outright, at once.
void RotationXAt(Ref<SceneObject> trans, Ref<SceneObject> targetPos, float time);

/// Keeps only the roll of facing the target, at once.
void RotationZAt(Ref<SceneObject> trans, Ref<SceneObject> targetPos, float time = 0);

}  // namespace Tools::PosSwich
