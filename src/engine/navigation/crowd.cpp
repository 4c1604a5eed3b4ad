#include "engine/navigation/crowd.h"

#include "engine/navigation/area.h"
#include "engine/navigation/ground.h"
#include "engine/navigation/obstacle.h"
#include "engine/navigation/walker.h"
#include "engine/scene/clock.h"
#include "engine/scene/roster.h"

namespace engine {

namespace {

/// A wall cuts out the cells whose centres it covers, so a thinner one would leave holes.
constexpr float kThinnestWallCells = 1.5f;

}  // namespace

void Crowd::advance() {
    Ground* ground = NavigationArea::currentGround();
    const float seconds = frameTime();
    if (!ground || seconds <= 0) return;

    discs_.clear();
    placeObstacles(*ground);
    // Everyone sees the others as they stood before anyone moved, so that no one is favoured.
    roster<Walker>().forEach([&](Walker& walker) {
        if (walker.catchUp(*ground)) discs_.add(walker.disc());
    });
    roster<Walker>().forEach([&](Walker& walker) {
        if (walker.isOn(*ground)) walker.advance(*ground, discs_, seconds);
    });
}

void Crowd::placeObstacles(Ground& ground) {
    std::vector<Block> walls;
    roster<Obstacle>().forEach([&](Obstacle& obstacle) {
        if (obstacle.kind == Obstacle::Kind::Round) {
            discs_.add(obstacle.disc());
        } else if (const auto wall = obstacle.standingWall(kThinnestWallCells * ground.cellSize())) {
            walls.push_back(*wall);
        }
    });
    guarded(*NavigationArea::current(), [&] { ground.setWalls(walls); });
}

}  // namespace engine
