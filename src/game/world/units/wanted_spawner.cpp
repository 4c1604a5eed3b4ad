#include "game/world/units/wanted_spawner.h"

#include "engine/camera/camera.h"
#include "game/core/game_manager.h"
#include "game/world/units/ground_mover.h"
#include "game/world/units/road_tracker.h"
#include "game/world/units/unit.h"

namespace Modularity {
namespace {

constexpr float kStartDelay = 0.5f;
constexpr float kCalmPollSeconds = 2;
constexpr float kSpawnGap = 0.01f;
/// A ground unit leaves when the hero is farther than this.
constexpr float kLeaveDistance = 50;
constexpr int kKindCount = static_cast<int>(EnemyType::坦克) + 1;

/// How far above its road point, and back against the view, a unit starts.
struct Approach {
    float up;
    float back;
};
constexpr Approach kByRoad{5, 10};
constexpr Approach kByAir{15, 100};

Vec3 outOfView(const Vec3& position, const Approach& approach) {
    return position + kUp * approach.up - flat(mainCamera()->object().forward()) * approach.back;
}

/// -1 while the hero is not wanted.
int wantedRow() {
    return std::clamp(vars().playerConfig.playerCirLv, 0, kTopWantedLevel) - 1;
}

}  // namespace

void BornEnemySystem::BornE::describe(Description<BornE>& d) {
    SETTINGS(d, enemyType, enemyTypeIndex, info, enemyTypeS);
}

void BornEnemySystem::BornEnemyInfo::describe(Description<BornEnemyInfo>& d) {
    SETTINGS(d, bornE, guiltyLv);
    d.expects("an entry for each of the five kinds",
              [](const BornEnemyInfo& row) { return row.bornE.count() >= kKindCount; });
}

void BornEnemySystem::EnemysInfo::describe(Description<EnemysInfo>& d) {
    SETTINGS(d, bornEnemyInfo, timeJudgeEnemtCount);
    STATE(d, normalEnemyList, rPGEnemyList, armoredCarList, armoredHelicopterList, tankeList);
    d.expects("a row for each of the five wanted levels",
              [](const EnemysInfo& table) { return table.bornEnemyInfo.count() >= kTopWantedLevel; });
}

void BornEnemySystem::describe(Description<BornEnemySystem>& d) {
    SETTINGS(d, bornEnemyTrans, enemysInfo);
    STATE(d, bornEnemyPoint);
}

void BornEnemySystem::EnemysInfo::forget(Ref<SceneObject> unit) {
    for (ObjectList* list : {&normalEnemyList, &armoredCarList, &armoredHelicopterList, &tankeList}) list->remove(unit);
}

Routine BornEnemySystem::respond() {
    co_await wait(kStartDelay);
    auto& hero = vars().playerConfig;
    hero.playerExp = hero.playerCirLv = hero.playerCirValue = 0;
    for (;;) {
        co_await chooseRow();
        co_await topUp(EnemyType::普通敌人, &BornEnemySystem::InsNormalEnemt);
        co_await topUp(EnemyType::装甲车, &BornEnemySystem::InsArmoredCarEnemt);
        co_await topUp(EnemyType::武装直升机, &BornEnemySystem::InsArmoredHelicopterEnemt);
        co_await topUp(EnemyType::坦克, &BornEnemySystem::InsTankEnemt);
        co_await wait(enemysInfo.timeJudgeEnemtCount);
    }
}

Routine BornEnemySystem::chooseRow() {
    int& level = vars().playerConfig.playerCirLv;
    if (level > kTopWantedLevel || GameManager::Instance().GameMode == GameType::SIEGE_GAME) level = kTopWantedLevel;
    int row = wantedRow();
    // The wait comes after the reading, so the first units take two seconds to answer the call.
    while (row < 0) {
        row = wantedRow();
        co_await wait(kCalmPollSeconds);
    }
    row_ = row;
}

Routine BornEnemySystem::topUp(EnemyType kind, Spawn spawn) {
    while (isShortOf(kind)) {
        co_await wait(kSpawnGap);
        InitTrans([this, spawn](const Vec3& position) { (this->*spawn)(position); });
    }
}

bool BornEnemySystem::isShortOf(EnemyType kind) {
    const bool drives = kind == EnemyType::装甲车 || kind == EnemyType::坦克;
    if (drives && GameManager::Instance().isFly) return false;
    return listOf(kind).count() < enemysInfo.bornEnemyInfo[row_].of(kind).enemyTypeIndex;
}

ObjectList& BornEnemySystem::listOf(EnemyType kind) {
    if (kind == EnemyType::装甲车) return enemysInfo.armoredCarList;
    if (kind == EnemyType::武装直升机) return enemysInfo.armoredHelicopterList;
    return kind == EnemyType::坦克 ? enemysInfo.tankeList : enemysInfo.normalEnemyList;
}

void BornEnemySystem::InitTrans(const std::function<void(const Vec3&)>& spawn) {
    bornEnemyPoint = bornEnemyTrans->outPoint;
    logDebug("是否满足生成武装直升机条件{}", bornEnemyPoint ? bornEnemyPoint->name() : "");
    if (bornEnemyPoint) spawn(bornEnemyPoint->position() + kUp);
}

SceneObject& BornEnemySystem::place(EnemyType kind, const Vec3& position) {
    SceneObject& unit = clone(*enemysInfo.bornEnemyInfo[row_].of(kind).enemyType, position);
    unit.show();
    unit.get<ArmedUnit>().SetInfo(this);
    if (const Ref<GroundPosMove> mover = unit.find<GroundPosMove>()) mover->hideDis = kLeaveDistance;
    listOf(kind).add(unit);
    return unit;
}

void BornEnemySystem::InsNormalEnemt(const Vec3& position) {
    place(EnemyType::普通敌人, position).get<GroundPosMove>().isMovePlayer = true;
}

void BornEnemySystem::InsArmoredCarEnemt(const Vec3& position) {
    place(EnemyType::装甲车, outOfView(position, kByRoad));
}

void BornEnemySystem::InsArmoredHelicopterEnemt(const Vec3& position) {
    logDebug("生成武装直升机");
    place(EnemyType::武装直升机, outOfView(position, kByAir));
}

void BornEnemySystem::InsTankEnemt(const Vec3& position) {
    place(EnemyType::坦克, outOfView(position, kByRoad));
}

}  // namespace Modularity
