#include "engine/physics/contact_solver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>

#include "engine/physics/body.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/touches.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

constexpr float kSceneryFriction = 0.6f;
constexpr float kBargingRatio = 8;     ///< A car is not stopped by what is this many times lighter.
constexpr float kLeastFreedom = 0.5f;  ///< How well a push must line up with a body's free axes to move it.
constexpr float kRollingLoss = 0.03f;  ///< The share of its spin that a body loses per step of contact.
constexpr int kIterations = 16;

float frictionOf(const Proxy& side) {
    if (side.isCharacter) return 0;  // Or it would cling to walls as it falls.
    return side.body ? side.body->friction : kSceneryFriction;
}

/// The contacts of one step as Bullet wants them. Only the bodies that have one take part.
class Problem {
public:
    explicit Problem(std::span<Motion> motions) {
        for (Motion& motion : motions) awake_[motion.body].motion = &motion;
    }

    void add(const Touch& touch) {
        const Vec3& normal = touch.patch.points[0].normal;
        btRigidBody& first = standIn(*touch.first, *touch.second, normal);
        btRigidBody& second = standIn(*touch.second, *touch.first, normal);
        // Both sides came out as the immovable world, so there is nothing to solve.
        if (&first == &second) return;

        btPersistentManifold& manifold = manifolds_.emplace_back(&first, &second, 0, kContactGap, BT_LARGE_FLOAT);
        for (const Separation& at : std::span(touch.patch.points).first(touch.patch.count)) {
            btManifoldPoint point({0, 0, 0}, {0, 0, 0}, toBullet(at.normal), at.gap);
            // The two points lie `gap` apart along the normal: a gap of 0.01 puts A 0.01 out from
            // B, and a negative gap puts it inside.
            point.m_positionWorldOnA = toBullet(at.point + at.normal * at.gap);
            point.m_positionWorldOnB = toBullet(at.point);
            // The more slippery side decides, so a contact with a character has no friction at
            // all.
            point.m_combinedFriction = std::min(frictionOf(*touch.first), frictionOf(*touch.second));
            manifold.addManifoldPoint(point, true);
        }
    }

    void solveWith(btConstraintSolver& solver) {
        if (manifolds_.empty()) return;
        std::vector<btCollisionObject*> bodies;
        for (btRigidBody& body : bodies_) bodies.push_back(&body);
        std::vector<btPersistentManifold*> manifolds;
        for (btPersistentManifold& manifold : manifolds_) manifolds.push_back(&manifold);

        btContactSolverInfo settings;
        settings.m_timeStep = kStep;
        settings.m_numIterations = kIterations;
        settings.m_splitImpulsePenetrationThreshold = 0;  // Leaving an overlap never gives a body speed.
        solver.solveGroup(bodies.data(), std::ssize(bodies), manifolds.data(), std::ssize(manifolds), nullptr, 0,
                          settings, nullptr, nullptr);
        for (const btRigidBody& body : bodies_) readBack(body, *static_cast<Motion*>(body.getUserPointer()));
    }

private:
    struct Entry {
        Motion* motion = nullptr;
        btRigidBody* standIn = nullptr;
    };

    /// What stands for one side of a contact: the immovable world, unless its body can give way.
    btRigidBody& standIn(const Proxy& side, const Proxy& other, const Vec3& normal) {
        // Scenery has no body and a sleeping body has no motion, so neither is found here and both
        // act as the world.
        const auto found = awake_.find(side.body);
        if (found == awake_.end() || !canStop(other, *side.body)) return world_;
        const Frozen frozen = side.body->frozen;
        // Applies only to a body that cannot turn. If it can move along x alone, a normal of (0.4,
        // 0.92, 0) leaves a length of 0.4, below 0.5, and the body holds like a wall.
        if (frozen.freeToTurn() == Vec3(0) && length(normal * frozen.freeToMove()) < kLeastFreedom) return world_;

        Entry& entry = found->second;
        if (!entry.standIn) entry.standIn = &enter(*entry.motion);
        return *entry.standIn;
    }

    btRigidBody& enter(Motion& motion) {
        const Body& body = *motion.body;
        btRigidBody& standIn = bodies_.emplace_back(body.mass, nullptr, nullptr, toBullet(motion.inertia));
        standIn.setCenterOfMassTransform(toBullet(motion.center, motion.rotation));
        standIn.setLinearFactor(toBullet(body.frozen.freeToMove()));
        standIn.setAngularFactor(toBullet(body.frozen.freeToTurn()));
        standIn.setLinearVelocity(toBullet(body.velocity));
        standIn.setAngularVelocity(toBullet(body.spin));
        // Clears the gyroscopic term that Bullet turns on by default.
        standIn.setFlags(0);
        standIn.setUserPointer(&motion);
        return standIn;
    }

    static void readBack(const btRigidBody& standIn, Motion& motion) {
        Body& body = *motion.body;
        body.velocity = fromBullet(standIn.getLinearVelocity());
        body.spin = fromBullet(standIn.getAngularVelocity()) * (1 - kRollingLoss);
        motion.shift = fromBullet(standIn.getCenterOfMassPosition()) - motion.center;
        const Quat turn = fromBullet(standIn.getOrientation()) * conjugate(motion.rotation);
        // The vector part of a quaternion is the axis times the sine of half the angle, so
        // doubling it gives nearly the angle when that is small: 0.1 radians comes out as about
        // 0.09996. The sign of w picks the shorter way round.
        motion.turn = Vec3(turn.x, turn.y, turn.z) * std::copysign(2.0f, turn.w) * body.frozen.freeToTurn();
    }

    std::unordered_map<const Body*, Entry> awake_;
    // Zero mass makes it immovable in Bullet.
    btRigidBody world_{0, nullptr, nullptr};
    // Deques, since growing one leaves its elements in place, and entries and manifolds hold
    // pointers to these bodies.
    std::deque<btRigidBody> bodies_;
    std::deque<btPersistentManifold> manifolds_;
};

}  // namespace

bool canStop(const Proxy& obstacle, const Body& body) {
    if (!body.isOnWheels()) return true;
    // With a ratio of 8, a car of mass 1200 ignores a body of mass 100, as 800 is less than 1200,
    // but one of mass 150 stops it. An obstacle without a body stops it too, unless it is a
    // character.
    return !obstacle.isCharacter && !(obstacle.body && obstacle.body->mass * kBargingRatio < body.mass);
}

ContactSolver::ContactSolver() : solver_(std::make_unique<btSequentialImpulseConstraintSolver>()) {}

// Defined here because the header only declares the solver's class, and unique_ptr needs the whole
// type to delete it.
ContactSolver::~ContactSolver() = default;

void ContactSolver::solve(std::span<Motion> motions, const Touches& touches) {
    if (motions.empty()) return;
    Problem problem(motions);
    touches.forEachContact([&](const Touch& touch) { problem.add(touch); });
    problem.solveWith(*solver_);
}

}  // namespace engine
