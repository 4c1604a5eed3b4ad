/*
 * Walks one agent's object along a route over the ground's mesh. catchUp first brings the route in
 * line with the object's position and the ground's revision, and advance relies on that. advance
 * turns the route's next leg into a wanted velocity, bends it round the neighbours, slides the
 * route along and then places and turns the object. The route's position leads and the object
 * follows it, raised by heightOffset.
 */
#include "engine/navigation/walker.h"

#include "engine/navigation/agent.h"
#include "engine/navigation/disc_grid.h"
#include "engine/navigation/ground.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

constexpr float kLongestNudge = 1;  ///< When moved further than this at once, it has been put somewhere else.
constexpr float kArrived = 0.02f;
constexpr float kLeastLookAhead = 1;
constexpr float kLookAheadSeconds = 0.3f;
constexpr float kLeastSpeedToTurn = 0.2f;
constexpr int kFramesBetweenShortcuts = 12;

Vec3 noFasterThan(const Vec3& velocity, float speed) {
    const float current = length(velocity);
    return current > speed ? velocity * (speed / current) : velocity;
}

}  // namespace

bool Walker::catchUp(Ground& ground) {
    const Vec3 position = agent_.object().position();
    if (isOn(ground) && position == placedAt_) return true;

    const Vec3 feet = position - kUp * agent_.heightOffset;
    // A small push on unchanged ground keeps the route and slides it; a long move or a new
    // revision means landing afresh.
    if (isOn(ground) && distance(position, placedAt_) <= kLongestNudge) {
        route_.slideTo(ground.mesh(), feet);
    } else {
        // After a failed landing the revision is 0, so the object stays where it is and the next
        // call tries again.
        groundRevision_ = route_.land(ground.mesh(), feet) ? ground.revision() : 0;
    }
    if (isOn(ground)) placeObject();
    return isOn(ground);
}

void Walker::advance(Ground& ground, DiscGrid& discs, float seconds) {
    // Taken before velocity_ is cleared, so it still carries the last frame's velocity.
    const Disc self = disc();
    velocity_ = Vec3(0);
    if (!canWalk()) {
        stride_ = Vec3(0);
        return;
    }

    const Vec3 wanted = wantedVelocity(ground.mesh(), seconds);
    const float speed = length(wanted);
    // At a speed of 5 this looks 1.5 ahead; below about 3.3 the least of 1 holds.
    const std::vector<Disc>& neighbours = discs.around(self, std::max(kLeastLookAhead, speed * kLookAheadSeconds));
    const Vec3 steered = sidestep_.steer(self, wanted, route_.end(), neighbours, seconds);
    // Only gaining speed takes time: game code stops an agent by its speed or its destination, and means at once.
    stride_ = noFasterThan(stepToward(stride_, steered, agent_.acceleration * seconds), speed);

    const Vec3 next = jostle(self, stride_ * seconds, neighbours, seconds);
    if (next != self.center) route_.slideTo(ground.mesh(), next);
    // What was really covered after jostling and sliding, so against a wall it is less than
    // stride_. The division needs seconds above zero.
    velocity_ = flat(route_.position() - self.center) / seconds;
    placeObject();
    turnObject(wanted, seconds);
}

void Walker::reset() {
    destination.reset();
    groundRevision_ = 0;
    stride_ = velocity_ = Vec3(0);
}

Disc Walker::disc() const {
    return {&agent_.object(), route_.position(), agent_.radius, velocity_, canWalk()};
}

bool Walker::isOn(const Ground& ground) const {
    return groundRevision_ == ground.revision();
}

// Gives 0 off the mesh as well as without a destination. Catching up may move the object.
float Walker::distanceLeft(Ground& ground) {
    if (!destination || !catchUp(ground)) return 0;
    route_.aimAt(ground.mesh(), *destination);
    return route_.wholeLength(ground.mesh());
}

bool Walker::canWalk() const {
    return !halted && agent_.speed > 0;
}

Vec3 Walker::wantedVelocity(TiledMesh& mesh, float seconds) {
    if (!destination) return Vec3(0);
    route_.aimAt(mesh, *destination);
    // The serial spreads this costly step over the frames: serial 8 has its turn in frame 100, as
    // 108 divides by 12, and serial 9 in frame 99.
    if ((service<Clock>().frame + agent_.object().serial()) % kFramesBetweenShortcuts == 0) route_.straighten(mesh);

    const Route::Leg leg = route_.nextLeg(mesh);
    // Close corners cut the view along the way short, but the way is never shorter than the straight line.
    const float left = std::max(leg.wayAhead, length(flat(route_.end() - route_.position()))) - agent_.stopWithin;
    if (left <= kArrived) return Vec3(0);
    // The speed that this acceleration can brake to nothing in the way left: 4 for an acceleration
    // of 8 and 1 left. left / seconds keeps one frame from overshooting.
    const float speedToBrakeFrom = std::sqrt(2 * agent_.acceleration * left);
    return leg.direction * std::min({agent_.speed, speedToBrakeFrom, left / seconds});
}

void Walker::placeObject() {
    SceneObject& object = agent_.object();
    const Vec3 position = route_.position() + kUp * agent_.heightOffset;
    if (position != object.position()) object.setPosition(position);
    // Read back from the object, so that catchUp's exact comparison holds until something else
    // moves it.
    placedAt_ = object.position();
}

void Walker::turnObject(const Vec3& wanted, float seconds) {
    // The least speed also keeps the division below away from zero.
    if (agent_.turnSpeed <= 0 || length(stride_) < kLeastSpeedToTurn) return;
    // One that is held up looks where it wants to go, instead of twitching from gap to gap.
    const Vec3 heading = blend(wanted, stride_, squaredLength(velocity_) / squaredLength(stride_));
    SceneObject& object = agent_.object();
    object.setRotation(stepToward(object.rotation(), fromYaw(yawOf(heading)), agent_.turnSpeed * seconds));
}

}  // namespace engine
