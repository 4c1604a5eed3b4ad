#include "game/world/traffic/traffic_spawners.h"

#include "engine/physics/casts.h"
#include "engine/scene/scene.h"
#include "game/util/layout_drawing.h"
#include "game/world/traffic/traffic_car.h"
#include "game/world/units/road_tracker.h"
#include "game/world/units/walkers.h"

namespace {

constexpr float kStaggerSeconds = 0.01f;  ///< Between neighbours, so that they do not all work in one frame.
constexpr int kCarKinds = 4;
constexpr int kMostCars = 3;
constexpr float kCarPeriod = 5;
constexpr Vec2 kPedestrianPeriod{3, 5};
constexpr float kOutlineStep = 0.1f;
/// About a waypoint, at the height of a car's body: a new car turns within it, and a car beyond it sees the new one in
/// time to wait for it.
constexpr float kCarRoom = 3;
constexpr float kCarBodyHeight = 0.9f;

/// The first waypoint from `first` on that is out of sight while the next one is in it.
std::optional<int> findEntrance(const SceneObject& loop, int first) {
    const auto isSeen = [&](int i) { return loop.child(i).get<Modularity::RoadPoint>().isBeLook; };
    for (int i = first; i + 1 < loop.childCount(); ++i) {
        if (!isSeen(i) && isSeen(i + 1)) return i;
    }
    return {};
}

bool isClearForACar(const Vec3& spot) {
    for (const Ref<Collider> collider : collidersWithin(spot + kUp * kCarBodyHeight, kCarRoom)) {
        if (collider->object().hasTag("Car")) return false;
    }
    return true;
}

}  // namespace

void TrafficSystem_2::describe(Description<TrafficSystem_2>& d) {
    SETTINGS(d, Car, m_Radius, bornTraffic);
    d.expects("four car templates", [](const TrafficSystem_2& spawner) { return spawner.Car.count() >= kCarKinds; });
}

Routine TrafficSystem_2::run() {
    co_await wait(object().siblingIndex() * kStaggerSeconds);
    for (;;) {
        if (object().child("Car").childCount() < kMostCars) spawn();
        co_await wait(kCarPeriod);
    }
}

void TrafficSystem_2::spawn() const {
    SceneObject& loop = object().child("_01");
    const std::optional<int> entrance = findEntrance(loop, 0);
    // A car that waits there, or passes, would stand inside the new one.
    if (!entrance || !isClearForACar(loop.child(*entrance).position())) return;
    SceneObject& car = clone(*Car[randomInt(0, kCarKinds)], loop.child(*entrance).position());
    car.get<TrafficCar>().moveIndex = *entrance;
    car.get<TrafficCar>().move = loop;
    car.setParent(object().child("Car"));
}

void TrafficSystem_2::onInterfacePass() {
    DrawLineTool::DrawCircle(object(), kRed, m_Radius, kOutlineStep);
}

void TrafficSystem_3::describe(Description<TrafficSystem_3>& d) {
    d.extends<GroupSpawner>();
    SETTINGS(d, npc, count, bornTraffic, m_Radius);
    STATE(d, isS);
    d.expects("a pedestrian template", [](const TrafficSystem_3& spawner) { return !spawner.npc.empty(); });
}

Routine TrafficSystem_3::run() {
    co_await wait(object().siblingIndex() * kStaggerSeconds);
    for (;;) {
        if (enemyList.count() < count) spawn();
        isS = !isS;
        co_await wait(randomFloat(kPedestrianPeriod.x, kPedestrianPeriod.y));
    }
}

void TrafficSystem_3::spawn() {
    SceneObject& loop = object().child("_01");
    const std::optional<int> entrance = findEntrance(loop, isS ? 0 : loop.childCount() / 2);
    if (!entrance) return;
    placeWalker(*this, *randomEntry(npc), loop.child(*entrance).position(), loop).bornEnemyGroupT = *this;
}

void TrafficSystem_3::onInterfacePass() {
    if (bornTraffic) DrawLineTool::DrawLine(bornTraffic->children(), kGreen, m_Radius, kOutlineStep);
}
