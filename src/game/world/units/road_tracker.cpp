#include "game/world/units/road_tracker.h"

#include "engine/render/debug_drawing.h"
#include "game/core/game_manager.h"
#include "game/util/layout_drawing.h"

using Modularity::RoadPoint;

constexpr float kStartDelay = 1;
constexpr float kPassSeconds = 0.5f;
/// A unit that appears much farther from the hero than this takes itself for left behind, and leaves at once.
constexpr float kReach = 35;

void RoadPoint::describe(Description<RoadPoint>& d) {
    STATE(d, isBeLook);
}

void TrafficSystem_4::describe(Description<TrafficSystem_4>& d) {
    SETTINGS(d, bornTraffic, m_Radius, npc, count, isS);
    STATE(d, roadList, outPoint);
}

void TrafficSystem_4::onFirstRun() {
    roadList = bornTraffic->findAllBelow<RoadPoint>();
    roadList.remove(bornTraffic->find<RoadPoint>());
    start(track());
}

void TrafficSystem_4::onInterfacePass() {
    if (debugDrawing().enabled) DrawLineTool::DrawSphere(bornTraffic->children(), kGreen, m_Radius, 0.1f);
}

Routine TrafficSystem_4::track() {
    co_await wait(kStartDelay);
    for (;;) {
        const SceneObject& hero = *GameManager::Instance().player;
        passOverPoints(hero);
        if (outPoint && hero.distanceTo(*outPoint) > kReach) keepWithinReach(hero);
        co_await wait(kPassSeconds);
    }
}

/// Takes the nearest point, but gives one that is seen up for the next in the list.
void TrafficSystem_4::passOverPoints(const SceneObject& hero) {
    for (const Ref<RoadPoint> point : roadList) {
        const bool unfit = !outPoint || outPoint->get<RoadPoint>().isBeLook;
        if (unfit || hero.distanceTo(point->object()) < hero.distanceTo(*outPoint)) outPoint = point->object();
    }
}

/// A view down an avenue hands the choice on from point to point, as far as the other end of the city.
void TrafficSystem_4::keepWithinReach(const SceneObject& hero) {
    for (const Ref<RoadPoint> point : roadList) {
        const bool nearer = hero.distanceTo(point->object()) < hero.distanceTo(*outPoint);
        if (nearer && !point->isBeLook) outPoint = point->object();
    }
}
