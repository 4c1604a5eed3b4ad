#pragma once

#include "game/prelude.h"

/// Outlines of routes, spawn areas and checkpoints, which show with --debug-draw. Only the circle heeds `m_Radius`
/// and `m_Theta`.
namespace DrawLineTool {

/// In the object's own horizontal plane, with a corner every `m_Theta` radians.
void DrawCircle(Ref<SceneObject> m_Transform, const Color& m_Color, float m_Radius, float m_Theta);
/// A closed chain above the waypoints, with red knots.
void DrawLine(const List<Ref<SceneObject>>& trans, const Color& m_Color, float m_Radius, float m_Theta);
/// A ball above each waypoint, always yellow.
void DrawSphere(const List<Ref<SceneObject>>& trans, const Color& m_Color, float m_Radius, float m_Theta);
void DrawSphere(Ref<SceneObject> trans, const Color& m_Color, float m_Radius, float m_Theta);
/// From `pos` to the point `direction`, where it has one barb.
void DrawArrow(const Vec3& pos, const Vec3& direction, const Color& m_Color, float arrowHeadLength,
               float arrowHeadAngle);

}  // namespace DrawLineTool
