/*
 * Draws lines, balls, circles and arrows through the one shared debugDrawing(), whose colour and
 * matrix apply to whatever is drawn next. The line and ball helpers set the colour and leave it
 * so, which is why each sets its own before drawing. The circle also swaps the matrix, and puts
 * both back when it is done.
 */
#include "game/util/layout_drawing.h"

#include "engine/render/debug_drawing.h"
#include "engine/scene/scene_object.h"

namespace DrawLineTool {

namespace {

constexpr float kFinestStep = 0.0001f;  ///< Radians.
constexpr float kKnotRadius = 0.1f;
constexpr float kBallRadius = 0.5f;
constexpr Color kYellow{1, 0.92f, 0.016f, 1};

Vec3 above(Ref<SceneObject> waypoint) {
    return waypoint->position() + kUp;
}

void drawLine(const Vec3& from, const Vec3& to, const Color& color) {
    debugDrawing().color = color;
    debugDrawing().line(from, to);
}

void drawBall(const Vec3& center, float radius, const Color& color) {
    debugDrawing().color = color;
    debugDrawing().sphere(center, radius);
}

}  // namespace

void DrawCircle(Ref<SceneObject> m_Transform, const Color& m_Color, float m_Radius, float m_Theta) {
    DebugDrawing& drawing = debugDrawing();
    if (!m_Transform || !drawing.enabled) return;
    // Under this matrix the corners below are given in the object's own space. The old value is
    // kept because later shapes use the same drawing state.
    const Mat4 matrixBefore = std::exchange(drawing.matrix, m_Transform->matrix());
    const Color colorBefore = std::exchange(drawing.color, m_Color);

    // A step of zero or less would never complete the turn, so the loop would not end.
    const float step = std::max(kFinestStep, m_Theta);
    const Vec3 first{m_Radius, 0, 0};
    Vec3 last = first;
    // Angle 0 is the corner `first`. A step of 1 radian adds corners at 1 to 6, and the line after
    // the loop closes the remaining gap.
    for (float angle = step; angle < 2 * kPi; angle += step) {
        const Vec3 point = Vec3(std::cos(angle), 0, std::sin(angle)) * m_Radius;
        // Draws from the previous corner while storing the new one for the next round.
        drawing.line(std::exchange(last, point), point);
    }
    drawing.line(last, first);

    drawing.matrix = matrixBefore;
    drawing.color = colorBefore;
}

void DrawLine(const List<Ref<SceneObject>>& trans, const Color& m_Color, float /*m_Radius*/, float /*m_Theta*/) {
    // Also keeps front() and back() from being called on an empty list.
    if (trans.count() < 2) return;
    for (int i = 1; i < trans.count(); ++i) {
        drawLine(above(trans[i]), above(trans[i - 1]), m_Color);
        drawBall(above(trans[i]), kKnotRadius, kRed);
    }
    drawLine(above(trans.back()), above(trans.front()), m_Color);
    drawBall(above(trans.back()), kKnotRadius, kRed);
}

void DrawSphere(const List<Ref<SceneObject>>& trans, const Color& /*m_Color*/, float /*m_Radius*/, float /*m_Theta*/) {
    for (Ref<SceneObject> waypoint : trans) drawBall(above(waypoint), kBallRadius, kYellow);
}

void DrawSphere(Ref<SceneObject> trans, const Color& m_Color, float /*m_Radius*/, float /*m_Theta*/) {
    drawBall(trans->position(), kBallRadius, m_Color);
}

void DrawArrow(const Vec3& pos, const Vec3& direction, const Color& m_Color, float arrowHeadLength,
               float arrowHeadAngle) {
    // The yaw counts from straight ahead, so a head angle of 20 turns the barb by 160 degrees and
    // it points backward.
    const Vec3 barb = lookAlong(direction) * fromYaw(180 - arrowHeadAngle) * kForward;
    drawLine(pos, direction, m_Color);
    drawLine(direction, direction + barb * arrowHeadLength, m_Color);
}

}  // namespace DrawLineTool
