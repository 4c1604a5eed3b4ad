#include "playtest/steering.h"

#include "engine/camera/camera.h"
#include "engine/physics/collider.h"
#include "playtest/controls.h"
#include "playtest/hands.h"

namespace playtest {
namespace {

constexpr float kArrival = 1;  ///< Metres from the target, height apart.

constexpr float kProbe = 12;       ///< Pixels: enough to start a drag and to pass any dead zone.
constexpr int kFewestStrokes = 3;  ///< A shorter drag would count as a tap.
constexpr int kMostStrokes = 12;
constexpr int kLongestSettling = 20;  ///< Frames that a damped camera gets to follow a stroke.
constexpr float kOnTarget = 0.002f;   ///< As a share of the field of view, like the next.
constexpr float kStill = 0.0005f;

const Camera& view() {
    const Ref<Camera> camera = screenCamera();
    if (!camera) fault("no camera draws the screen");
    return *camera;
}

/// Degrees to the right and upward.
Vec2 bearingOf(const Vec3& direction) {
    return {yawOf(direction), std::atan2(direction.y, length(flat(direction))) * kDegreesPerRadian};
}

Vec2 turnFrom(Vec2 from, Vec2 to) {
    return {angleDifference(from.x, to.x), to.y - from.y};
}

Vec2 viewBearing() {
    return bearingOf(view().object().forward());
}

/// A figure's origin may be at its feet, so the middle of what can be hit is the better mark.
Vec3 markOn(const SceneObject& target) {
    const Ref<Collider> collider = target.find<Collider>();
    return collider ? target.toWorld(collider->offset) : target.position();
}

Vec2 turnToward(const SceneObject& target) {
    return turnFrom(viewBearing(), bearingOf(markOn(target) - view().object().position()));
}

Vec2 signsOf(Vec2 v) {
    return {v.x < 0 ? -1 : 1, v.y < 0 ? -1 : 1};
}

void letViewSettle(Run& run) {
    for (int i = 0; i < kLongestSettling; ++i) {
        const Vec2 before = viewBearing();
        run.frame();
        if (length(turnFrom(before, viewBearing())) < kStill * view().fieldOfView) return;
    }
}

/// Moves the finger by `pixels` and returns how far the view turned. It backs off first, so that even the smallest
/// correction is made of steps that no dead zone swallows.
Vec2 stroke(Run& run, Vec2 pixels) {
    const Vec2 before = viewBearing();
    const Vec2 runUp = signsOf(pixels) * kProbe;
    for (const Vec2& step : {-runUp, runUp + pixels}) {
        hands().dragging.moveBy(step);
        run.frame();
    }
    letViewSettle(run);
    return turnFrom(before, viewBearing());
}

/// Pixels of drag for each degree of turn; 0 along an axis that does not answer.
Vec2 probe(Run& run, Vec2 wantedTurn) {
    const Vec2 pixels = signsOf(wantedTurn) * kProbe;
    const Vec2 turned = stroke(run, pixels);
    const auto ratio = [&](int axis) {
        return std::abs(turned[axis]) > kStill * view().fieldOfView ? pixels[axis] / turned[axis] : 0;
    };
    return {ratio(0), ratio(1)};
}

bool isInView(const SceneObject& target) {
    const Vec3 at = view().toViewport(markOn(target));
    return at.z > 0 && at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1;
}

}  // namespace

void walk(Run& run, Ref<SceneObject> target, float seconds) {
    if (!findStick()) fault("no movement stick can be touched");
    for (int frame = 0; frame < framesIn(seconds) && target; ++frame) {
        const Vec3 way = flat(target->position() - playerOrCamera().position());
        if (length(way) < kArrival) break;
        const Vec3 ahead = fromYaw(-viewBearing().x) * normalized(way);
        if (!tiltStick(run, {ahead.x, ahead.z})) break;
    }
    releaseStick(run);
}

void aim(Run& run, Ref<SceneObject> target) {
    hands().dragging.press(findViewSurface());
    const Vec2 pixelsPerDegree = probe(run, turnToward(*target));
    const Vec2 answering = glm::abs(glm::sign(pixelsPerDegree));
    for (int strokes = 1; strokes < kMostStrokes; ++strokes) {
        const Vec2 turn = target ? turnToward(*target) * answering : Vec2(0);
        if (strokes >= kFewestStrokes && length(turn) < kOnTarget * view().fieldOfView) break;
        stroke(run, turn * pixelsPerDegree);
    }
    hands().dragging.lift();
    run.frame();
    if (target && !isInView(*target)) fault("the view does not turn far enough to show " + target->path());
}

}  // namespace playtest
