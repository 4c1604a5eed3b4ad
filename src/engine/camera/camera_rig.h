#pragma once

#include <map>
#include <optional>

#include "engine/scene/component.h"

namespace engine {

class Animator;
class Camera;

/// How a rig frames its target.
struct Shot {
    Vec3 offset{0, 0, -6};             ///< The camera's place, along the target's axes.
    Vec3 turn{0};                      ///< Degrees added to the target's orientation.
    std::optional<float> fieldOfView;  ///< Without one, the lens is left to game code.
    float moveDamping = 0.08f;         ///< Seconds in which it closes two thirds of the gap to the target's position.
    float turnDamping = 0.03f;         ///< The same for the target's orientation.

    static void describe(Description<Shot>& d);
};

/// Moves its object, a camera or what carries one, after a target's position and orientation, and keeps it out of
/// walls.
class CameraRig : public Component {
public:
    Ref<SceneObject> target;
    Shot shot;
    Ref<Animator> animator;             ///< Whose base layer's state picks among `shots`.
    std::map<std::string, Shot> shots;  ///< By state name; any other state gets `shot`.
    float blendTime = 0.6f;             ///< Seconds from one shot to the next.
    List<int> wallLayers{7, 8};         ///< What it stays in front of.
    float clearance = 0.4f;             ///< The distance that it keeps from them.

    /// The frame's step, after the late calls that place the targets.
    static void followAll();
    static void describe(Description<CameraRig>& d);

private:
    void onEnable() override;
    void onDisable() override;
    void follow();
    const Shot& wantedShot() const;
    void advanceBlend(bool cut, Ref<Camera> camera);
    float freeShare(const Vec3& arm) const;

    bool placed_ = false;
    const Shot* heading_ = nullptr;  ///< The shot that it is in, or blending to.
    Shot departure_;
    Shot current_;
    float blendProgress_ = 1;
    Vec3 pivot_{0};
    Quat orientation_ = kNoRotation;
    float armShare_ = 1;  ///< How much of the offset the walls leave.
};

}  // namespace engine
