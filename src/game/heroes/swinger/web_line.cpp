/*
 * Keeps an arc drawn between two scene objects, recomputing it only when an end has moved. After
 * onCreate has found the renderer and the ends, onLateFrame compares their positions with those of
 * the last redraw, derives a control point and has DrawWire hand the curve to the renderer. The
 * guides are drawn every frame from the stored positions. AttackCollider stands apart: it works on
 * whatever points its caller passes.
 */
#include "game/heroes/swinger/web_line.h"

#include "engine/physics/collider.h"
#include "engine/render/debug_drawing.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "game/util/geometry.h"

namespace {

constexpr float kShownSeconds = 3;
constexpr float kGuideLength = 5;

template <class T>
T& foundOrAdded(SceneObject& object) {
    const Ref<T> found = object.find<T>();
    return found ? *found : object.add<T>();
}

/// Square to the line, and as near to straight up as that allows.
Vec3 bulgeDirection(const Vec3& line) {
    // The double cross product is up without its part along the line, scaled by the line's squared
    // length, hence the normalizing. For a level line it is up itself.
    return normalized(cross(line, cross(kUp, line)));
}

}  // namespace

void Wire::describe(Description<Wire>& d) {
    SETTINGS(d, offset, segment, lineWidth, hitPoint);
    STATE(d, startPos, endPos, controlPos, colliders);
}

void Wire::onCreate() {
    lr = foundOrAdded<LineRenderer>(object());
    lr->startWidth = lr->endWidth = lineWidth;
    collidersParent = object().findChild("Colliders");
    startPos = object().child("Start");
    endPos = object().child("End");
}

Routine Wire::Hide() {
    co_await wait(kShownSeconds);
    object().hide();
}

void Wire::onLateFrame() {
    // Only movement triggers a redraw, so a change to `offset` or `segment` alone shows once an
    // end next moves.
    if (startPos->position() != tempStartPos || endPos->position() != tempEndPos) {
        tempStartPos = startPos->position();
        tempEndPos = endPos->position();
        controlPos = CalcControlPos(tempStartPos, tempEndPos, offset);
        DrawWire(controlPos, segment);
    }
    drawGuides();
}

Vec3 Wire::CalcControlPos(const Vec3& start, const Vec3& end, float bulge) {
    // Level ends 4 apart with a bulge of 2 give a point 2 above the middle.
    return (start + end) / 2.0f + bulgeDirection(end - start) * bulge;
}

List<Vec3> Wire::DrawWire(const Vec3& control, int segments) {
    lr->points = BezierUtils::GetBeizerList(startPos->position(), control, endPos->position(), segments);
    return lr->points;
}

void Wire::drawGuides() const {
    const auto guide = [](const Color& color, const Vec3& from, const Vec3& to) {
        debugDrawing().color = color;
        debugDrawing().line(from, to);
    };
    const Vec3 line = tempEndPos - tempStartPos;
    const Vec3 middle = tempStartPos + line / 2.0f;
    guide(kWhite, tempStartPos, tempEndPos);
    guide(kRed, middle, controlPos + normalized(cross(kUp, line)) * kGuideLength);
    guide(kBlue, tempStartPos, tempStartPos + kUp * kGuideLength);
    guide(kGreen, middle, middle + bulgeDirection(line) * kGuideLength);
}

void Wire::AttackCollider(const List<Vec3>& poses, Ref<SceneObject> colls, float radius) {
    for (int i = 0; i + 1 < poses.count(); ++i) {
        // Links are kept and reused by later calls. Since `i` climbs by one from 0, the list is at
        // most one short here.
        if (i == colliders.count()) colliders.push_back(createObject(std::to_string(i)));
        SceneObject& link = *colliders[i];
        link.setParent(colls);
        link.setTag("Wire");
        link.setPosition((poses[i] + poses[i + 1]) / 2.0f);
        link.faceAlong(poses[i + 1] - poses[i]);

        CapsuleCollider& capsule = foundOrAdded<CapsuleCollider>(link);
        capsule.radius = radius;
        capsule.height = distance(poses[i], poses[i + 1]);
        // The link faces along its stretch, so the capsule's length must run along z.
        capsule.axis = CapsuleCollider::Axis::z;
        capsule.reshape();
    }
}
