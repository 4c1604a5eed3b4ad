/*
 * Populates one spot with enemies through a routine that startUp picks by isMession. Walkers are
 * topped up again and again while the hero is near, whereas a batch is placed once, row by row.
 * Both work with enemyList: onLateFrame strikes lost members from it, and what remains tells the
 * walkers' loop and the missions how many are left. The end of a batch is reported through
 * GameManager's isStaratMession.
 */
#include "game/world/missions/squad.h"

#include "game/core/game_manager.h"
#include "game/world/props/destructible_car.h"
#include "game/world/units/ground_mover.h"
#include "game/world/units/road_tracker.h"
#include "game/world/units/walkers.h"

namespace Modularity {
namespace {

constexpr float kFirstLookSeconds = 0.3f;
constexpr float kLookPeriod = 10;
constexpr float kWalkerPeriod = 2;
constexpr float kBatchPeriod = 0.2f;

bool isGone(Ref<SceneObject> member) {
    return !member || !member->shown();
}

}  // namespace

void BornEnemyGroup::BornEnemyConfig::describe(Description<BornEnemyConfig>& d) {
    SETTINGS(d, enemy, enemyCount, lv);
}

void BornEnemyGroup::describe(Description<BornEnemyGroup>& d) {
    d.extends<GroupSpawner>();
    SETTINGS(d, isMession, bornEnemyConfig, carBornTrans, roadTaskList, disPlayerActive, initNpc);
    STATE(d, cirmeLv, player);
    OPERATIONS(d, startUp, SetActiveTrue, SetActiveFalse, Worning);
    // keepWalkers clamps the wanted level between 0 and the last row, and std::clamp needs an
    // upper bound that is not below the lower one, as -1 would be.
    d.expects("at least one row", [](const BornEnemyGroup& group) { return !group.bornEnemyConfig.empty(); });
}

void BornEnemyGroup::startUp() {
    player = GameManager::Instance().player;
    start(isMession ? placeBatch() : keepWalkers());
}

void BornEnemyGroup::onLateFrame() {
    // Jeeps and tanks know no squad, so they cannot take themselves off its list.
    if (std::ranges::any_of(enemyList.entries(), isGone)) std::erase_if(enemyList.edit(), isGone);
}

void BornEnemyGroup::SetActiveFalse() {
    initNpc = false;
    for (const Ref<SceneObject> member : enemyList) {
        if (member) member->get<SoldierEnemyAnimCtrl>().DesThis();
    }
}

Routine BornEnemyGroup::keepWalkers() {
    co_await wait(kFirstLookSeconds);
    // Some heroes make themselves known only at their own first run.
    player = GameManager::Instance().player;
    for (;;) {
        // With three rows, a wanted level of 5 uses row 2. The row stays fixed while fillUp runs,
        // because this loop waits for it.
        cirmeLv = std::clamp(vars().playerConfig.playerCirLv, 0, bornEnemyConfig.count() - 1);
        if (object().distanceTo(*player) < disPlayerActive) initNpc = true;
        if (initNpc) {
            co_await fillUp();
            if (object().distanceTo(*player) > disPlayerActive) SetActiveFalse();
        }
        co_await wait(kLookPeriod);
    }
}

Routine BornEnemyGroup::fillUp() {
    while (initNpc && enemyList.count() < bornEnemyConfig[cirmeLv].enemyCount) {
        logDebug("生成敌人===>>>>");
        co_await wait(kWalkerPeriod);
        chooseRoadPoint();
        // No road point qualified, so nothing is placed now and the choice is made afresh after
        // the next wait.
        if (!carBornTrans) continue;
        const SceneObject& kind = *randomEntry(bornEnemyConfig[cirmeLv].enemy);
        placeWalker(*this, kind, carBornTrans->position(), object().child("IsBorn")).bornEnemyGroup = *this;
    }
}

void BornEnemyGroup::chooseRoadPoint() {
    carBornTrans = nullptr;
    for (const Ref<RoadPoint> point : roadTaskList) {
        const bool isBetter =
            carBornTrans ? point->isBeLook && player->distanceTo(point->object()) < player->distanceTo(*carBornTrans)
                         : !point->isBeLook;
        if (isBetter) carBornTrans = point->object();
    }
}

Routine BornEnemyGroup::placeBatch() {
    while (!player) {
        player = GameManager::Instance().player;
        co_await wait(kBatchPeriod);
    }
    for (int row = 0; row < bornEnemyConfig.count(); ++row) {
        for (int placed = 0; placed < bornEnemyConfig[row].enemyCount; ++placed) {
            placeBatchMember(row);
            co_await wait(kBatchPeriod);
        }
    }
    // Raised only after the last member is placed, because StoryGameCtrl takes an empty enemyList
    // as a win once this is set.
    GameManager::Instance().isStaratMession = true;
}

void BornEnemyGroup::placeBatchMember(int row) {
    logDebug("生成敌人");
    // A batch does not call chooseRoadPoint, so carBornTrans must be set beforehand, and a row
    // with a count above 0 needs a template.
    SceneObject& member =
        clone(*bornEnemyConfig[row].enemy.front(), carBornTrans->position(), kNoRotation, object().child("Npc"));
    // Shown before it joins enemyList, since isGone counts a hidden member as lost and onLateFrame
    // would drop it.
    member.show();
    if (row == kSoldiers) {
        GroundPosMove& mover = member.get<GroundPosMove>();
        mover.isMovePlayer = mover.isActiveTracking = true;
        mover.moveDirGroup = object().child("IsBorn");
        member.get<SoldierEnemyAnimCtrl>().bornEnemyGroup = *this;
    }
    if (row == kCars) member.get<CarCtrl>().bornEnemyGroup = *this;
    enemyList.add(member);
}

}  // namespace Modularity
