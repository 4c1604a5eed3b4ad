#pragma once

#include "game/world/units/unit.h"

namespace engine {
struct Hit;
}

namespace Modularity {

/// The attack helicopter: it closes in over the roofs, hovers above the hero and fires for as long as they are in
/// range.
class AirMove : public ArmedUnit {
public:
    Ref<SceneObject> moveTargetr;  ///< The hero.
    float disPlayer = 18;          ///< It closes in while the hero is farther than this, height aside.
    Vec2 plyerHeight{8, 12};       ///< The band of heights above the hero that it keeps to.
    float height = 5;              ///< It sinks no nearer than this to open ground.
    float disBuildingHeight = 18;  ///< It climbs until a roof is this far below.
    int groundLayer = 0;
    int buildingLayer = 0;

    Vec2 attackArea{0, 30};                ///< y is the gun's range.
    float attackFrequencyDefacult = 0.2f;  ///< Seconds between shots.
    Ref<SceneObject> fitCtrl;              ///< The gun's effects, shown while the hero is in range.
    Ref<SceneObject> wreck;                ///< Template left where it is shot down.

    // Never read in play.
    float disBuilding = 3;
    Vec2 attackDamage{1, 3};

    void BeAttack(int idamager) override;

    static void describe(Description<AirMove>& d);

private:
    enum class Below { Roof, FarGround, NothingToDo };

    void onFirstRun() override;
    void onPhysicsStep() override { PlaneMove(); }
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void PlaneMove();
    bool ForwardBuilding() const;
    /// Looks down at three places, and climbs and circles at once for each that shows a roof.
    Below DownHasBuilding();
    Below RayCast(const Hit& hit);
    void MoveUP();
    void circleTarget();
    int sceneryMask() const;
    void AttackPlayer();

    Vec3 targetMovePos{0};      ///< Where this step is taking it.
    float attackFrequency = 0;  ///< Seconds to the next shot.
};

}  // namespace Modularity
