#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"

namespace engine {

class Walker;

/// Walks its object over the map's navigation mesh, round the other agents and the obstacles. It lands on the nearest
/// point of the mesh when it is enabled, and goes on from wherever anything else has moved its object. Disabling it
/// drops its destination; calls on a disabled agent do nothing, but its settings can be changed at any time.
class Agent : public Component {
public:
    float speed = 3.5f;      ///< Units per second.
    float acceleration = 8;  ///< Units per second squared.
    float turnSpeed = 360;   ///< Degrees per second toward where it is going; 0 leaves the facing alone.
    float stopWithin = 0;    ///< It has arrived when this near to the end of its way.
    float radius = 0.5f;     ///< The room that it keeps from other agents and from obstacles.
    float heightOffset = 0;  ///< Of its object's origin above the ground.

    Agent();
    ~Agent() override;
    static void describe(Description<Agent>& d);

    /// Sets the destination, which is cheap enough for every frame. Toward one out of reach it walks as near as it can.
    void headFor(const Vec3& destination);
    std::optional<Vec3> destination() const;
    /// Stands still, keeping its destination, until `proceed`. Like one whose speed is 0, it is not pushed aside.
    void halt();
    void proceed();
    /// Puts it on the mesh at the point nearest to `point`, at rest and without a destination.
    void placeAt(const Vec3& point);

    /// Enabled, and there is a mesh for it to walk on.
    bool onMesh() const;
    Vec3 velocity() const;
    /// The length of the way that it has yet to walk; 0 without a destination.
    float distanceLeft() const;

private:
    void onEnable() override;
    void onDisable() override;
    /// At once if there is a mesh, and otherwise in the first frame that has one.
    void land();

    std::unique_ptr<Walker> walker_;  ///< While it is enabled.
};

}  // namespace engine
