#pragma once

#include "game/prelude.h"

namespace Modularity {

/// A place on a street where things may appear while nobody is looking. It needs a renderer in order to be seen.
class RoadPoint : public Component {
public:
    bool isBeLook = false;

    static void describe(Description<RoadPoint>& d);

private:
    void onSeen() override { isBeLook = true; }
    void onUnseen() override { isBeLook = false; }
};

}  // namespace Modularity

/// Keeps track of the road point, near the hero and out of sight, at which the army arrives.
class TrafficSystem_4 : public Component {
public:
    Ref<SceneObject> bornTraffic;  ///< The road points are below it.
    List<Ref<Modularity::RoadPoint>> roadList;
    Ref<SceneObject> outPoint;  ///< Unset at first.
    float m_Radius = 1;         ///< For the debug drawing.

    // Never read in play.
    List<Ref<SceneObject>> npc;
    int count = 0;
    bool isS = false;

    static void describe(Description<TrafficSystem_4>& d);

private:
    void onFirstRun() override;
    void onInterfacePass() override;
    Routine track();
    void passOverPoints(const SceneObject& hero);
    void keepWithinReach(const SceneObject& hero);
};
