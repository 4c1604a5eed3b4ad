/*
 * Projects world points through the main camera and moves the origin from the screen's corner to
 * its centre. The overloads differ in how they treat a point outside the view: some answer zero,
 * while the arrow's clamps it to the edge. The second namespace forwards to the first. A main
 * camera must exist whenever a point is projected.
 */
#include "game/util/screen_markers.h"

#include "engine/camera/camera.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"

namespace Position3DTo2D {

namespace {

/// The middle share of the screen, in which a target needs no arrow.
constexpr float kPlainView = 0.8f;

Vec2 halfScreen() {
    return floor(screenSize() / 2.0f);
}

Vec2 fromCenter(const Vec3& worldPoint) {
    return Vec2(mainCamera()->toScreen(worldPoint)) - halfScreen();
}

}  // namespace

Vec2 Reposition(Ref<SceneObject> target, const Vec3& offSet, const Vec2& area, float of) {
    if (!target) return {};
    const Vec3 point = target->position() + offSet;
    const Vec3 view = mainCamera()->toViewport(point);
    const Vec2 margin = area / 2.0f;
    // An area of 0.8 makes a margin of 0.4, so only viewport values from 0.4 to 0.6 pass on both
    // axes.
    const bool inMargin = any(lessThan(Vec2(view), margin)) || any(greaterThan(Vec2(view), 1.0f - margin));
    return view.z < 0 || inMargin ? Vec2() : RepositionNew(point, of);
}

Vec2 Reposition(Ref<SceneObject> target) {
    if (!target) return {};
    const Vec2 half = halfScreen();
    const Vec2 place = clamp(fromCenter(target->position()), -half, half);
    // Both axes must be inside for the arrow to go: with a half screen of 960 by 540, below 768
    // and below 432.
    if (all(lessThan(abs(place), half * kPlainView))) return {};
    const bool mirrored = mainCamera()->toViewport(target->position()).z < 0;
    // A point behind the camera projects to the opposite side, so the sign is turned back.
    return mirrored ? -place : place;
}

Vec2 Reposition(const Vec3& target) {
    const Vec2 place = fromCenter(target);
    return any(greaterThan(abs(place), halfScreen())) ? Vec2() : place;
}

Vec2 RepositionNew(const Vec3& target, float of) {
    const Vec3 point = mainCamera()->toScreen(target);
    return {point.x - halfScreen().x, point.y + (of - screenSize().y) / 2};
}

void RotateLookAt(Ref<SceneObject> tar, Ref<SceneObject> look) {
    tar->setRotation(turnBetween(kRight, look->position() - tar->position()));
}

Vec3 GetPosXYByAngle(const Vec2& pos2, float radius) {
    return {normalized(pos2) * radius, 0};
}

}  // namespace Position3DTo2D

namespace Tools::PositionWordToScence {

Vec2 Reposition(Ref<SceneObject> target, const Vec3& offSet, const Vec2& area, float of) {
    return Position3DTo2D::Reposition(target, offSet, area, of);
}

Vec2 Reposition(const Vec3& target) {
    return Position3DTo2D::Reposition(target);
}

Vec2 Reposition(Ref<SceneObject> target) {
    // This picks the overload for a point, so a target off the screen gives zero here instead of a
    // place at the edge.
    return target ? Reposition(target->position()) : Vec2();
}

}  // namespace Tools::PositionWordToScence
