#pragma once

#include "game/prelude.h"

/// Where a marker for something in the world belongs on the screen, as the main camera sees it. Results are pixels
/// from the screen's centre; zero also stands for "show none". `of` lifts a result by half its value.
namespace Position3DTo2D {

/// The lock marker. Zero when the target is missing, behind the camera, or in the margin: `area` is the share of the
/// screen that the margins take, half of it on each side.
Vec2 Reposition(Ref<SceneObject> target, const Vec3& offSet, const Vec2& area, float of);
/// The arrow toward a target near or beyond the screen's edge; zero for one that is missing or in plain view.
Vec2 Reposition(Ref<SceneObject> target);
/// Zero when off the screen. A point behind the camera comes out mirrored.
Vec2 Reposition(const Vec3& target);
/// Whether in view or not.
Vec2 RepositionNew(const Vec3& target, float of);

/// Points the right axis of `tar` at `look`.
void RotateLookAt(Ref<SceneObject> tar, Ref<SceneObject> look);
/// Moves a marker onto the circle of that radius round the centre.
Vec3 GetPosXYByAngle(const Vec2& pos2, float radius);

}  // namespace Position3DTo2D

/// The older names for some of the above.
namespace Tools::PositionWordToScence {

Vec2 Reposition(Ref<SceneObject> target, const Vec3& offSet, const Vec2& area, float of);
Vec2 Reposition(const Vec3& target);
/// Of the target's position; zero when it is missing.
Vec2 Reposition(Ref<SceneObject> target);

}  // namespace Tools::PositionWordToScence
