/*
 * Sends the units of an armed response to ground found behind the camera. After a start delay, a
 * routine answers the wanted level over and over; for a unit, send() probes for ground, picks the
 * approach by kind and enrols it from one unit above that point. If the probes find no ground,
 * that call sends nothing.
 */
#include "game/world/first_generation/spawners.h"

#include "engine/camera/camera.h"
#include "engine/physics/casts.h"
#include "engine/scene/scene.h"
#include "game/world/first_generation/enemy.h"

namespace {

constexpr float kStartDelay = 3;
constexpr int kGroundLayer = 9;
constexpr int kProbeCount = 1001;
constexpr Vec3 kFirstProbeOffset{10, 1, 0};
constexpr float kFirstProbeBack = 20;
constexpr float kTankPeriod = 10;

/// Feels its way back from the camera, and along the world's x axis, until there is ground below.
std::optional<Vec3> groundBehindCamera() {
    const SceneObject& view = mainCamera()->object();
    Vec3 probe = view.position() + kFirstProbeOffset - view.forward() * kFirstProbeBack;
    for (int i = 0; i < kProbeCount; ++i) {
        if (const auto ground = castRay(probe, -kUp, kUnlimited, layerBit(kGroundLayer))) return ground->point;
        // With the camera at the origin and looking along +z, the probes run from (10, 1, -20)
        // through (0, 1, -30), the eleventh, to (-990, 1, -1020), the last.
        probe -= view.forward() + kRight;
    }
    logDebug("OUT");
    return std::nullopt;
}

}  // namespace

void BornEnemySystem::describe(Description<BornEnemySystem>& d) {
    d.extends<ArmySpawner>();
    SETTINGS(d, taskPoint);
}

Routine BornEnemySystem::respond() {
    co_await wait(kStartDelay);
    // This relies on answerWantedLevel() to suspend, or the loop would never give control back.
    for (;;) co_await answerWantedLevel();
}

void BornEnemySystem::send(EnemyType kind) {
    const std::optional<Vec3> ground = groundBehindCamera();
    if (ground) enrol(kind, outOfView(*ground + kUp, approachOf(kind))).get<Enemy>().SetInfo(this);
}

ArmySpawner::Approach BornEnemySystem::approachOf(EnemyType kind) {
    constexpr Approach kOnFoot{0, 0};
    constexpr Approach kByAir{5, 100};
    if (kind == EnemyType::普通敌人) return kOnFoot;
    return kind == EnemyType::武装直升机 ? kByAir : kByRoad;
}

void TanksBorn::describe(Description<TanksBorn>& d) {
    SETTINGS(d, tanks, tanksTrans);
}

Routine TanksBorn::keepTime() {
    for (;;) co_await wait(kTankPeriod);
}
