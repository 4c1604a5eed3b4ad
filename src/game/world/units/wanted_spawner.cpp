/*
 * Sends units after the hero according to the wanted level. After a short delay respond clears the
 * hero's experience, level and wanted value, then loops for good, bounding the level and having it
 * answered. For each unit, send asks the road tracker for a point and hands it to the method for
 * that kind, and place enrols the unit and ties it to this spawner.
 */
#include "game/world/units/wanted_spawner.h"

#include "game/core/game_manager.h"
#include "game/world/units/ground_mover.h"
#include "game/world/units/road_tracker.h"
#include "game/world/units/unit.h"

namespace Modularity {

constexpr float kStartDelay = 0.5f;
/// A ground unit leaves when the hero is farther than this.
constexpr float kLeaveDistance = 50;

void BornEnemySystem::describe(Description<BornEnemySystem>& d) {
    d.extends<ArmySpawner>();
    SETTINGS(d, bornEnemyTrans);
    STATE(d, bornEnemyPoint);
}

Routine BornEnemySystem::respond() {
    co_await wait(kStartDelay);
    auto& hero = vars().playerConfig;
    hero.playerExp = hero.playerCirLv = hero.playerCirValue = 0;
    for (;;) {
        const bool isSiege = GameManager::Instance().GameMode == GameType::SIEGE_GAME;
        // A siege holds the level at the top, even from 0; otherwise the level is only capped, so
        // lower ones stay as they are.
        if (isSiege || hero.playerCirLv > kTopWantedLevel) hero.playerCirLv = kTopWantedLevel;
        co_await answerWantedLevel();
    }
}

bool BornEnemySystem::sendsAfterFlyingHero(EnemyType kind) const {
    return kind != EnemyType::装甲车 && kind != EnemyType::坦克;
}

void BornEnemySystem::send(EnemyType kind) {
    InitTrans([this, kind](const Vec3& position) {
        if (kind == EnemyType::装甲车) return InsArmoredCarEnemt(position);
        if (kind == EnemyType::武装直升机) return InsArmoredHelicopterEnemt(position);
        kind == EnemyType::坦克 ? InsTankEnemt(position) : InsNormalEnemt(position);
    });
}

void BornEnemySystem::InitTrans(const std::function<void(const Vec3&)>& spawn) {
    bornEnemyPoint = bornEnemyTrans->outPoint;
    logDebug("是否满足生成武装直升机条件{}", bornEnemyPoint ? bornEnemyPoint->name() : "");
    // Without a point this spawn is skipped; otherwise the position passed on is kUp above the
    // road point.
    if (bornEnemyPoint) spawn(bornEnemyPoint->position() + kUp);
}

SceneObject& BornEnemySystem::place(EnemyType kind, const Vec3& position) {
    SceneObject& unit = enrol(kind, position);
    // Lets the unit strike itself off enemysInfo when it leaves.
    unit.get<ArmedUnit>().SetInfo(this);
    if (const Ref<GroundPosMove> mover = unit.find<GroundPosMove>()) mover->hideDis = kLeaveDistance;
    return unit;
}

void BornEnemySystem::InsNormalEnemt(const Vec3& position) {
    // Ordinary enemies appear at the point itself, while the other kinds have it changed by
    // outOfView.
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
