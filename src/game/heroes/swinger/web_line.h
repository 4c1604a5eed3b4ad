#pragma once

#include "engine/animation/curve.h"
#include "game/prelude.h"

namespace engine {
class LineRenderer;
}

/// The web line: an arc from its child "Start" to a moving end. It hides itself a while after it is shown.
class Wire : public Component {
public:
    float offset = 2;  ///< How far the arc's control point lies above the straight line.
    int segment = 1;   ///< 1 draws it straight.
    float lineWidth = 0.1f;

    Ref<SceneObject> startPos;
    Ref<SceneObject> endPos;  ///< The child "End", until a swing gives it another.
    Vec3 controlPos{0};
    List<Ref<SceneObject>> colliders;  ///< Made by AttackCollider.

    // Never read in play.
    Ref<SceneObject> collidersParent;
    Curve curve;
    Ref<SceneObject> hitPoint;

    static Vec3 CalcControlPos(const Vec3& start, const Vec3& end, float bulge);
    /// Returns the points that it drew.
    List<Vec3> DrawWire(const Vec3& control, int segments);
    /// Lays one capsule below `colls` along each stretch between two of the points.
    void AttackCollider(const List<Vec3>& poses, Ref<SceneObject> colls, float radius);

    static void describe(Description<Wire>& d);

private:
    void onCreate() override;
    void onEnable() override { start(Hide()); }
    /// Late, since tweens move both ends.
    void onLateFrame() override;

    Routine Hide();
    void drawGuides() const;

    Ref<LineRenderer> lr;
    Vec3 tempStartPos{0};  ///< The ends at the last redraw.
    Vec3 tempEndPos{0};
};
