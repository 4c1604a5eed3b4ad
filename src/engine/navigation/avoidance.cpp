#include "engine/navigation/avoidance.h"

#include "engine/scene/scene_object.h"

namespace engine {

namespace {

constexpr float kClearance = 0.1f;  ///< The gap that it tries to leave when passing.
constexpr float kSlowShare = 0.3f;  ///< Of its speed: closing more slowly is following, and moving so is being stuck.
constexpr float kPatience = 1;      ///< Seconds of being stuck before it tries the other side.
constexpr int kMostPassed = 3;      ///< How many in a row it looks past.
constexpr float kPushPerFrame = 0.5f;  ///< The share of an overlap between agents that one frame undoes.

Vec3 rightOf(const Vec3& direction) {
    return {direction.z, 0, -direction.x};
}

/// The nearest neighbour that `self` would run into at that velocity before it gets to `end`.
const Disc* firstInTheWay(const Disc& self, const Vec3& velocity, const Vec3& end, std::span<const Disc> neighbours) {
    const float speed = length(velocity);
    const Vec3 heading = velocity / speed;
    const Disc* first = nullptr;
    float nearest = length(flat(end - self.center));
    for (const Disc& other : neighbours) {
        const Vec3 offset = flat(other.center - self.center);
        const float ahead = dot(offset, heading);
        const float radii = self.radius + other.radius;
        if (ahead <= 0 || ahead >= nearest || std::abs(dot(offset, rightOf(heading))) >= radii) continue;

        const bool keepsAhead = speed - dot(other.velocity, heading) < speed * kSlowShare;
        const bool standsOnEnd = squaredLength(flat(end - other.center)) < other.radius * other.radius;
        if (keepsAhead || standsOnEnd) continue;
        first = &other;
        nearest = ahead;
    }
    return first;
}

/// The direction that just clears `other` on that side.
Vec3 tangent(const Disc& self, const Disc& other, float side) {
    const Vec3 offset = flat(other.center - self.center);
    const Vec3 toward = normalized(offset);
    const float sine = std::min((self.radius + other.radius + kClearance) / length(offset), 1.0f);
    return toward * std::sqrt(1 - sine * sine) + rightOf(toward) * sine * side;
}

/// Two that stand on the same spot part by their age.
Vec3 awayFrom(const Disc& other, const Disc& self, const Vec3& position) {
    const Vec3 away = normalized(flat(position - other.center));
    if (away != Vec3(0)) return away;
    const auto angle = static_cast<float>(self.owner->serial() + other.owner->serial());
    return Vec3(std::cos(angle), 0, std::sin(angle)) * (self.owner->serial() < other.owner->serial() ? 1.0f : -1.0f);
}

float overlap(const Disc& other, const Disc& self, const Vec3& position) {
    const float radii = self.radius + other.radius;
    const float squaredDistance = squaredLength(flat(position - other.center));
    return squaredDistance < radii * radii ? radii - std::sqrt(squaredDistance) : 0;
}

/// The smaller of two gives more way.
float shareOfPush(const Disc& self, const Disc& other) {
    return other.radius * other.radius / (self.radius * self.radius + other.radius * other.radius);
}

}  // namespace

Vec3 Sidestep::steer(const Disc& self, const Vec3& wanted, const Vec3& end, std::span<const Disc> neighbours,
                     float seconds) {
    const float speed = length(wanted);
    const Disc* blocker = speed > 0 ? firstInTheWay(self, wanted, end, neighbours) : nullptr;
    if (!blocker || blocker->givesWay) *this = {};
    if (!blocker) return wanted;

    const float nearerSide = dot(blocker->center - self.center, rightOf(wanted)) > 0 ? -1 : 1;
    // Another walker does half of the passing. Going all the way round each other would set a horde milling.
    if (blocker->givesWay) return normalized(wanted + tangent(self, *blocker, nearerSide) * speed) * speed;

    if (side_ == 0) side_ = nearerSide;
    changeSideWhenStuck(self, speed, seconds);
    Vec3 velocity = wanted;
    for (int passed = 0; blocker && !blocker->givesWay && passed < kMostPassed; ++passed) {
        velocity = tangent(self, *blocker, side_) * speed;
        blocker = firstInTheWay(self, velocity, end, neighbours);
    }
    return velocity;
}

void Sidestep::changeSideWhenStuck(const Disc& self, float wantedSpeed, float seconds) {
    stuckFor_ = length(self.velocity) < wantedSpeed * kSlowShare ? stuckFor_ + seconds : 0;
    if (stuckFor_ < kPatience) return;
    side_ = -side_;
    stuckFor_ = 0;
}

Vec3 jostle(const Disc& self, Vec3 step, std::span<const Disc> neighbours, float seconds) {
    Vec3 push(0);
    for (const Disc& other : neighbours) {
        const float depth = other.givesWay ? overlap(other, self, self.center) : 0;
        if (depth == 0) continue;
        const Vec3 away = awayFrom(other, self, self.center);
        const float room = std::max(-dot(other.velocity, away) * seconds, 0.0f);
        step += away * std::max(-dot(step, away) - room, 0.0f);
        push += away * depth * shareOfPush(self, other) * kPushPerFrame;
    }

    // Last, so that no crowd can press it into what does not give way.
    Vec3 position = self.center + step + push;
    for (const Disc& other : neighbours) {
        const float depth = other.givesWay ? 0 : overlap(other, self, position);
        if (depth > 0) position += awayFrom(other, self, position) * depth;
    }
    return position;
}

}  // namespace engine
