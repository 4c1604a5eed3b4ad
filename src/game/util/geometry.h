#pragma once

#include "game/prelude.h"

/// The curve of the web line.
namespace BezierUtils {

/// The quadratic curve, despite the name: from `p0` at 0 to `p2` at 1, drawn toward `p1`.
Vec3 CalculateCubicBezierPoint(float t, const Vec3& p0, const Vec3& p1, const Vec3& p2);
/// The start, and then the end of each segment.
List<Vec3> GetBeizerList(const Vec3& startPoint, const Vec3& controlPoint, const Vec3& endPoint, int segmentNum);

}  // namespace BezierUtils

/// Whether a point lies in a triangle, seen along its normal. The edges count; a triangle without area holds nothing.
namespace ToolGs {

bool IsPointInsideTriangle(const Vec3& point, const Vec3& triangle0, const Vec3& triangle1, const Vec3& triangle2);
bool IsPointInsideTriangle(const Vec3& point, const Vec3& triangle0, const Vec3& triangle1, const Vec3& triangle2,
                           const Vec3& triangleNormal);

}  // namespace ToolGs

namespace Tools::ReflectionInspetor {

/// The object's local Euler angles.
Vec3 GetInspectorRotationValueMethod(Ref<SceneObject> transform);

}  // namespace Tools::ReflectionInspetor
