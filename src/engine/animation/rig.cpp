/*
 * Looks up the joints of a rig by name and bends two-joint limbs toward a goal. The fixed tables
 * here answer which joints belong to a limb and whether a name is a joint at all, while reachFor()
 * works on whatever joints its caller passes in.
 */
#include "engine/animation/rig.h"

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 4> kTrunk{"Rig", "Hips", "Chest", "Head"};
// Indexed by Limb, so the rows must keep the order of that enumeration.
constexpr std::array<LimbJoints, kLimbCount> kLimbs{{
    {"LeftUpperLeg", "LeftLowerLeg", "LeftFoot", {1, 0, 0}},
    {"RightUpperLeg", "RightLowerLeg", "RightFoot", {1, 0, 0}},
    {"LeftUpperArm", "LeftLowerArm", "LeftHand", {-1, 0, 0}},
    {"RightUpperArm", "RightLowerArm", "RightHand", {-1, 0, 0}},
}};

}  // namespace

const LimbJoints& jointsOf(Limb limb) {
    return kLimbs.at(static_cast<std::size_t>(limb));
}

bool isRigJoint(std::string_view name) {
    const auto holds = [&](const LimbJoints& limb) {
        return name == limb.upper || name == limb.lower || name == limb.end;
    };
    return std::ranges::count(kTrunk, name) > 0 || std::ranges::any_of(kLimbs, holds);
}

void reachFor(SceneObject& upper, SceneObject& lower, const SceneObject& end, const Vec3& bendAxis, const Vec3& goal) {
    const Vec3 root = upper.position();
    const float first = upper.distanceTo(lower);
    const float second = lower.distanceTo(end);
    // A joint pair of no length has no angle, and the division below would be by zero.
    if (first * second == 0) return;

    // The law of cosines gives the bend at which the limb spans the distance; then the whole limb swings to the goal.
    const float cosine = (squaredLength(goal - root) - first * first - second * second) / (2 * first * second);
    // With both lengths 1, a goal at distance 2 gives cosine 1 and a straight limb, and one at √2
    // gives 0 and a bend of 90 degrees. Beyond reach the cosine leaves -1 to 1, where acos has no
    // result, hence the clamp.
    lower.setLocalRotation(turnAbout(bendAxis, std::acos(std::clamp(cosine, -1.0f, 1.0f)) * kDegreesPerRadian));
    // Must follow the bend, because it reads where that has left the end.
    upper.setRotation(turnBetween(end.position() - root, goal - root) * upper.rotation());
}

}  // namespace engine
