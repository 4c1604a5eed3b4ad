/*
 * Finds a level's reward weapon and fills its table of forced drops from code. Both filling
 * overloads build a drop with only a prop or only a weapon and pass it to one loop, which replaces
 * whatever stood there. That loop never lengthens the table, so pad it first.
 */
#include "game/modes/arena/virud/level_config.h"

#include "engine/scene/scene.h"

namespace ZiroruVirudSpace {
namespace {

constexpr int kRewardDrops = 3;

}  // namespace

void PropItem::describe(Description<PropItem>& d) {
    SETTINGS(d, propType, weaponsType);
}

void LevelConfig::describe(Description<LevelConfig>& d) {
    SETTINGS(d, mession, levelMap, playerInitPos, enemyBornPos, enemyBornType, startime, enemyFrequence, enemyWavaTime,
             enemyWavaFrequenceTime, normalEnemy, eliteEnemy, eliteEnemyBorn, bossEnemy, mustFall, levelID, enemyCount);
}

WeaponsType LevelConfig::rewardWeapon() const {
    for (int i = 0; i < std::min(mustFall.count(), kRewardDrops); ++i) {
        if (mustFall[i].weaponsType != WeaponsType::NULL_) return mustFall[i].weaponsType;
    }
    return WeaponsType::NULL_;
}

void LevelConfig::OnPaseMustFall(int length) {
    // A smaller length changes nothing, so drops already set are not cut off.
    if (length > mustFall.count()) mustFall.resize(length);
}

void LevelConfig::OnPaseMustFall(int startIndex, int index, PropType propType) {
    setEvery(startIndex, index, {.propType = propType});
}

void LevelConfig::OnPaseMustFall(int startIndex, int index, WeaponsType weaponsType) {
    setEvery(startIndex, index, {.weaponsType = weaponsType});
}

void LevelConfig::setEvery(int start, int step, PropItem drop) {
    // The remainder below would otherwise divide by zero.
    if (step == 0) return;
    for (int place = std::max(start, 0); place < mustFall.count(); ++place) {
        // Places count from the front of the table, not from `start`: with start 4, step 3 and 10
        // rows, places 6 and 9 are set.
        if (place % step == 0) mustFall[place] = drop;
    }
}

}  // namespace ZiroruVirudSpace
