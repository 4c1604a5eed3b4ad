#pragma once

// Both spawners have a child "_01" whose children, each a RoadPoint, make a loop. They spawn at an unseen waypoint just
// before a seen one, so that traffic comes into the picture instead of appearing in it.

#include "game/world/units/spawner_base.h"

/// Keeps up to three cars, under its child "Car", driving round its loop.
class TrafficSystem_2 : public Component {
public:
    List<Ref<SceneObject>> Car;  ///< Templates, of which it draws from the first four.
    float m_Radius = 1;          ///< Of its debug outline.

    // Never read in play.
    List<Ref<SceneObject>> bornTraffic;

    static void describe(Description<TrafficSystem_2>& d);

private:
    void onFirstRun() override { start(run()); }
    void onInterfacePass() override;
    Routine run();
    void spawn() const;
};

/// Keeps pedestrians, under its child "Npc", walking round its loop.
class TrafficSystem_3 : public GroupSpawner {
public:
    List<Ref<SceneObject>> npc;    ///< Templates.
    int count = 0;                 ///< The most that it keeps.
    Ref<SceneObject> bornTraffic;  ///< Its debug outline runs through this object's children.
    float m_Radius = 1;

    static void describe(Description<TrafficSystem_3>& d);

private:
    void onFirstRun() override { start(run()); }
    void onInterfacePass() override;
    Routine run();
    void spawn();

    bool isS = false;  ///< The next search starts at the loop's beginning, not in its middle.
};
