/*
 * Tops up the armed response to the hero's wanted level. One pass of answerWantedLevel() fixes a
 * row of the table, goes through the kinds in kSendingOrder, calling send() while listOf() holds
 * fewer than the row asks for, and then rests. enrol() clones a unit and lists it, which is what
 * lets the count rise; forget() takes it off.
 */
#include "game/world/units/army_spawner.h"

#include "engine/camera/camera.h"
#include "game/core/game_manager.h"

namespace {

constexpr float kCalmPollSeconds = 2;
constexpr float kSpawnGap = 0.01f;
// Right only while 坦克 is the last kind; BornEnemyInfo::of() indexes by kind.
constexpr int kKindCount = static_cast<int>(EnemyType::坦克) + 1;
constexpr std::array kSendingOrder{EnemyType::普通敌人, EnemyType::装甲车, EnemyType::武装直升机, EnemyType::坦克};

/// -1 while the hero is not wanted.
int wantedRow() {
    // Level 3 gives row 2; levels above 5 give row 4.
    return std::clamp(vars().playerConfig.playerCirLv, 0, kTopWantedLevel) - 1;
}

}  // namespace

void ArmySpawner::BornE::describe(Description<BornE>& d) {
    SETTINGS(d, enemyType, enemyTypeIndex, info, enemyTypeS);
}

void ArmySpawner::BornEnemyInfo::describe(Description<BornEnemyInfo>& d) {
    SETTINGS(d, bornE, guiltyLv);
    d.expects("an entry for each of the five kinds",
              [](const BornEnemyInfo& row) { return row.bornE.count() >= kKindCount; });
}

void ArmySpawner::EnemysInfo::describe(Description<EnemysInfo>& d) {
    SETTINGS(d, bornEnemyInfo, timeJudgeEnemtCount);
    STATE(d, normalEnemyList, rPGEnemyList, armoredCarList, armoredHelicopterList, tankeList);
    d.expects("a row for each of the five wanted levels",
              [](const EnemysInfo& table) { return table.bornEnemyInfo.count() >= kTopWantedLevel; });
}

void ArmySpawner::describe(Description<ArmySpawner>& d) {
    SETTINGS(d, enemysInfo);
}

void ArmySpawner::EnemysInfo::forget(Ref<SceneObject> unit) {
    for (ObjectList* list : {&normalEnemyList, &armoredCarList, &armoredHelicopterList, &tankeList}) list->remove(unit);
}

Vec3 ArmySpawner::outOfView(const Vec3& position, const Approach& approach) {
    // Flattening the view direction keeps the shift back level when the camera is tilted.
    return position + kUp * approach.up - flat(mainCamera()->object().forward()) * approach.back;
}

Routine ArmySpawner::answerWantedLevel() {
    co_await chooseRow();
    for (const EnemyType kind : kSendingOrder) {
        // A send() that finds no place leaves the count as it was, so this tries again after the
        // gap while the later kinds wait. The check also ends the loop if the hero takes off and
        // this kind is not sent after him.
        while (isShortOf(kind)) {
            co_await wait(kSpawnGap);
            send(kind);
        }
    }
    co_await wait(enemysInfo.timeJudgeEnemtCount);
}

Routine ArmySpawner::chooseRow() {
    int row = wantedRow();
    // The wait comes after the reading, so the first units take two seconds to answer the call.
    while (row < 0) {
        row = wantedRow();
        co_await wait(kCalmPollSeconds);
    }
    // Written only once row is 0 or more, and kept for the whole pass, even if the wanted level
    // changes meanwhile.
    row_ = row;
}

bool ArmySpawner::isShortOf(EnemyType kind) {
    if (GameManager::Instance().isFly && !sendsAfterFlyingHero(kind)) return false;
    return listOf(kind).count() < enemysInfo.bornEnemyInfo[row_].of(kind).enemyTypeIndex;
}

ObjectList& ArmySpawner::listOf(EnemyType kind) {
    if (kind == EnemyType::装甲车) return enemysInfo.armoredCarList;
    if (kind == EnemyType::武装直升机) return enemysInfo.armoredHelicopterList;
    return kind == EnemyType::坦克 ? enemysInfo.tankeList : enemysInfo.normalEnemyList;
}

SceneObject& ArmySpawner::enrol(EnemyType kind, const Vec3& position) {
    SceneObject& unit = clone(*enemysInfo.bornEnemyInfo[row_].of(kind).enemyType, position);
    unit.show();
    listOf(kind).add(unit);
    return unit;
}
