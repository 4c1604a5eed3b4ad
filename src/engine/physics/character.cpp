#include "engine/physics/character.h"

#include "engine/content/description.h"
#include "engine/physics/collider_index.h"

namespace engine {
namespace {

using Obstacle = ColliderIndex::Obstacle;

constexpr float kNegligible = 1e-3f;
constexpr float kFootReach = 0.05f;  ///< Ground this near below counts as stood on.
constexpr int kMostSlides = 4;
constexpr int kMostPushes = 8;

/// Tries out one move of a character, on a copy of its capsule.
class Walker {
public:
    Walker(const Character& character, const Proxy& self, const ColliderIndex& index)
        : character_(character),
          self_(self),
          index_(index),
          mask_(service<LayerRules>().blocking(self.layer)),
          leastUpness_(std::cos(character.steepestSlope * kRadiansPerDegree)),
          capsule_(self.shape) {}

    Vec3 travelled() const { return capsule_.center - self_.shape.center; }

    void leaveScenery() {
        for (int push = 0; push < kMostPushes; ++push) {
            const Separation overlap = deepestOverlap();
            if (overlap.gap > -kNegligible) return;
            if (push == 0 && overlap.normal.y > 0 && overlap.point.y - feet() <= character_.stepHeight) {
                // Straight up onto a kerb: a mover that snaps its hero to the street must not be pushed back each
                // frame.
                capsule_.center.y += character_.stepHeight;
                advance(-kUp * character_.stepHeight);
            } else {
                capsule_.center -= overlap.normal * overlap.gap;
            }
        }
    }

    void walk(const Vec3& travel) {
        const Vec3 start = capsule_.center;
        if (!slideAlong(travel)) return;

        const Vec3 withoutStep = std::exchange(capsule_.center, start);
        const bool gains = stepOver(travel) && dot(capsule_.center - withoutStep, normalized(travel)) > kNegligible;
        if (!gains) capsule_.center = withoutStep;
    }

    /// Up or down, sliding off whatever cannot be stood on.
    void rise(float height) {
        Vec3 left = kUp * height;
        for (int slide = 0; slide < kMostSlides && left.y * height > 0; ++slide) {
            const auto obstacle = advanceUsing(left);
            if (!obstacle || canStandOn(*obstacle)) return;
            left -= obstacle->normal * dot(left, obstacle->normal);
        }
    }

    bool feelsGround() const {
        const auto below = firstObstacle(-kUp, kFootReach);
        return below && canStandOn(*below);
    }

private:
    float feet() const { return capsule_.bounds().low.y; }

    bool isSolid(const Proxy& other) const {
        const bool isOwn =
            (other.body && other.body == self_.body) || other.collider->object().isWithin(character_.object());
        return !other.isTrigger && !isOwn;
    }

    /// Crowds and shots do not shove a character, since they could shove it through a wall.
    Separation deepestOverlap() const {
        Separation deepest;
        Proxy::Order order;
        index_.forEachIn(capsule_.bounds(), mask_, [&](const Proxy& other) {
            const bool isFixture = other.isScenery() || (other.shape.isBox && !other.body);
            if (!isFixture || !isSolid(other)) return;
            const Separation overlap = separation(capsule_, other.shape);
            if (std::pair(overlap.gap, other.order) < std::pair(deepest.gap, order))
                deepest = overlap, order = other.order;
        });
        return deepest;
    }

    std::optional<Obstacle> firstObstacle(const Vec3& direction, float reach) const {
        // What it already overlaps only keeps it from going deeper.
        std::optional<Obstacle> overlapped;
        index_.forEachIn(capsule_.bounds(), mask_, [&](const Proxy& other) {
            if (!isSolid(other) || (overlapped && overlapped->proxy->order < other.order)) return;
            const Separation at = separation(capsule_, other.shape);
            if (at.gap < -kSkin && dot(direction, at.normal) < -kNegligible)
                overlapped = {{0, at.normal, at.point}, &other};
        });
        if (overlapped) return overlapped;
        return index_.firstStruck(capsule_, direction, reach, mask_,
                                  [&](const Proxy& other, const Strike&) { return isSolid(other); });
    }

    /// Goes straight until something is in the way, and takes what it went off `left`.
    std::optional<Obstacle> advanceUsing(Vec3& left) {
        const Vec3 direction = normalized(left);
        const auto obstacle = direction == Vec3(0) ? std::nullopt : firstObstacle(direction, length(left));
        const Vec3 gone = obstacle ? direction * obstacle->distance : left;
        capsule_.center += gone;
        left -= gone;
        return obstacle;
    }
    std::optional<Obstacle> advance(Vec3 travel) { return advanceUsing(travel); }

    /// Up gentle slopes and along walls. True if it met a wall.
    bool slideAlong(const Vec3& travel) {
        bool metWall = false;
        Vec3 left = travel;
        // Never against the way that was asked for, which would make it shiver in a corner.
        for (int slide = 0; slide < kMostSlides && dot(left, travel) > 0; ++slide) {
            const auto obstacle = advanceUsing(left);
            if (!obstacle) break;
            const bool isWall = obstacle->normal.y < leastUpness_;
            const Vec3 normal = isWall ? normalized(flat(obstacle->normal)) : obstacle->normal;
            if (isWall) left = flat(left);
            left -= normal * dot(left, normal);
            metWall |= isWall;
        }
        return metWall;
    }

    /// Up, forward and down again. True if that lands on a ledge that it may climb.
    bool stepOver(const Vec3& travel) {
        const float floor = feet();
        advance(kUp * character_.stepHeight);
        slideAlong(travel);
        const auto landing = advance(-kUp * (feet() - floor + kFootReach));
        return landing && canStandOn(*landing) && landing->point.y - floor <= character_.stepHeight + kNegligible;
    }

    /// On the rim of a ledge the capsule's round foot feels a steep slope, so there the ledge's top decides.
    bool canStandOn(const Obstacle& obstacle) const {
        if (obstacle.normal.y >= leastUpness_) return true;
        if (obstacle.normal.y <= 0) return false;
        const Vec3 aboveRim = obstacle.point - normalized(flat(obstacle.normal)) * kSkin + kUp * kFootReach;
        const auto top = sweep(Shape::sphere(aboveRim, 0), -kUp, 2 * kFootReach, obstacle.proxy->shape);
        return top && top->normal.y >= leastUpness_;
    }

    const Character& character_;
    const Proxy& self_;
    const ColliderIndex& index_;
    int mask_;
    float leastUpness_;  ///< The height of the normal of the steepest slope that it stands on.
    Shape capsule_;
};

}  // namespace

void Character::describe(Description<Character>& d) {
    d.extends<CapsuleCollider>();
    SETTINGS(d, stepHeight, steepestSlope);
    STATE(d, onGround);
}

void Character::move(const Vec3& travel) {
    if (!proxy_) return;
    Walker walker(*this, *proxy_, syncedColliders());
    walker.leaveScenery();
    walker.walk(flat(travel));
    walker.rise(travel.y);
    onGround = travel.y <= 0 && walker.feelsGround();
    if (walker.travelled() != Vec3(0)) object().moveBy(walker.travelled());
}

}  // namespace engine
