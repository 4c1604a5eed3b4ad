/*
 * Small vector helpers that keep no state: sampling a curve, testing a point against a triangle
 * and reading an object's local angles. The shorter triangle test works out the normal from the
 * corners and hands over to the longer one.
 */
#include "game/util/geometry.h"

#include "engine/scene/scene_object.h"

Vec3 BezierUtils::CalculateCubicBezierPoint(float t, const Vec3& p0, const Vec3& p1, const Vec3& p2) {
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

List<Vec3> BezierUtils::GetBeizerList(const Vec3& startPoint, const Vec3& controlPoint, const Vec3& endPoint,
                                      int segmentNum) {
    List<Vec3> points{startPoint};
    // The loop starts at 1 because the start point is already in the list. Four segments give t =
    // 0.25, 0.5, 0.75 and 1, so five points; a count of zero or less leaves the start alone.
    for (int i = 1; i <= segmentNum; ++i) {
        const float t = static_cast<float>(i) / segmentNum;
        points.push_back(CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint));
    }
    return points;
}

bool ToolGs::IsPointInsideTriangle(const Vec3& point, const Vec3& triangle0, const Vec3& triangle1,
                                   const Vec3& triangle2) {
    const Vec3 normal = cross(triangle1 - triangle0, triangle2 - triangle0);
    return IsPointInsideTriangle(point, triangle0, triangle1, triangle2, normal);
}

bool ToolGs::IsPointInsideTriangle(const Vec3& point, const Vec3& triangle0, const Vec3& triangle1,
                                   const Vec3& triangle2, const Vec3& triangleNormal) {
    // Without area the derived normal is zero, and every edge test would pass as 0 >= 0.
    const bool hasArea = normalized(cross(triangle1 - triangle0, triangle2 - triangle0)) != Vec3(0);
    const auto isInsideEdge = [&](const Vec3& from, const Vec3& to) {
        // The normal must follow the corner order: a reversed one flips the sign and rejects
        // points inside.
        return dot(cross(from - point, to - point), triangleNormal) >= 0;
    };
    return hasArea && isInsideEdge(triangle0, triangle1) && isInsideEdge(triangle1, triangle2) &&
           isInsideEdge(triangle2, triangle0);
}

Vec3 Tools::ReflectionInspetor::GetInspectorRotationValueMethod(Ref<SceneObject> transform) {
    return transform->localAngles();
}
