#pragma once

// The joints that all figures share. content/models/figures/rig.yaml builds them.

#include <array>
#include <string_view>

#include "engine/math/vector.h"

namespace engine {

class SceneObject;

enum class Limb { LeftFoot, RightFoot, LeftHand, RightHand };
inline constexpr int kLimbCount = 4;

/// The names of a limb's joints, from the body outward.
struct LimbJoints {
    std::string_view upper, lower, end;
    Vec3 bendAxis;  ///< Of the lower joint: knees fold backward, elbows forward.
};

const LimbJoints& jointsOf(Limb limb);
bool isRigJoint(std::string_view name);

/// Turns the upper and the lower joint so that `end` comes as near to the world point `goal` as they allow.
void reachFor(SceneObject& upper, SceneObject& lower, const SceneObject& end, const Vec3& bendAxis, const Vec3& goal);

}  // namespace engine
