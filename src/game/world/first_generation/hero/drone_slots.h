#pragma once

#include "game/combat/drones/drone.h"

/// Carries drone slots along with the hero, and fills one on request. A slot serves one drone and is never freed.
class CompanionPlaneCtrl : public Component {
public:
    using LiaoJiTrans = DroneSlot;

    List<Ref<SceneObject>> planeList;  ///< Drone templates.
    List<Ref<SceneObject>> fireList;   ///< Their shots' templates.
    List<LiaoJiTrans> liaoJiTrans;

    // Never read in play.
    int planeID = 0;
    List<Ref<SceneObject>> liaoJi;
    int transPlaneI = 0;

    /// Makes one drone from that entry of `planeList`, at most ten times a second.
    void InitPlane(int transPI) { start(InnitPlane(transPI)); }
    void InitPlane() {}
    static void ChangeLayer(SceneObject& transform, int layer);

    static void describe(Description<CompanionPlaneCtrl>& d);

private:
    void onFirstRun() override;
    void onLateFrame() override;
    Routine InnitPlane(int transPI);
    void fillSlot(DroneSlot& slot, int model);

    Vec3 posSetr{0};         ///< From here to the hero.
    bool initPlane = false;  ///< A request has just been served.
};

/// Removes its children when a countdown runs out.
class LjLjManager : public Component {
public:
    /// They go after `time` + 1 seconds. During a countdown this only sets the time that is left.
    void StartDesLj(int time);
    void DestroyChild();

    static void describe(Description<LjLjManager>& d);

private:
    Routine StartDes();

    int desTime = 0;          ///< Seconds left.
    bool isStartDes = false;  ///< The countdown is running.
};
