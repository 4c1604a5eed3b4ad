#pragma once

#include "game/combat/drones/drone.h"

namespace Modularity {

/// The hero's wingman: it hovers at its slot until a ground unit comes near, then closes in on one and shoots at it.
class ComPanionPlaneBaseShotting : public WingmanDrone {
public:
    Ref<SceneObject> player;  ///< Where it appears.

    // Never read in play.
    bool beAttack = false;

    void StartFire() override;

    static void describe(Description<ComPanionPlaneBaseShotting>& d);

private:
    void onFirstRun() override;
    void onFrame() override;
    void onLateFrame() override;
    void attack();
    void lookForTarget();
};

}  // namespace Modularity

using Modularity::ComPanionPlaneBaseShotting;
