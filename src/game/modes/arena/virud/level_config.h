#pragma once

#include "game/core/kinds.h"
#include "game/prelude.h"

namespace ZiroruVirudSpace {

/// How a level uses its spawn points. Only the first kind spawns anything.
enum class EnemyBornType {
    根据生成点依次生成,  ///< in turn, one point for each wave
    随机生成点生成,      ///< a random point
    同时生成,            ///< all at once
};

/// What one death drops: the prop if there is one, else the weapon if there is one.
struct PropItem {
    PropType propType = PropType::NULL_;
    WeaponsType weaponsType = WeaponsType::NULL_;

    bool operator==(const PropItem&) const = default;
    static void describe(Description<PropItem>& d);
};

/// One level of the arena.
struct LevelConfig {
    std::string mession;  ///< The brief.
    Ref<SceneObject> levelMap;
    Ref<SceneObject> playerInitPos;
    Ref<SceneObject> enemyBornPos;  ///< Its children are the spawn points.
    EnemyBornType enemyBornType = EnemyBornType::根据生成点依次生成;

    float startime = 0;                ///< Seconds for which zombies come.
    float enemyFrequence = 1;          ///< Seconds between two zombies of a wave.
    float enemyWavaTime = 0;           ///< Seconds that a wave lasts ...
    float enemyWavaFrequenceTime = 0;  ///< ... and of the pause after it.

    List<Ref<SceneObject>> normalEnemy;  ///< Templates, picked from at random.
    List<Ref<SceneObject>> eliteEnemy;
    int eliteEnemyBorn = 0;            ///< An elite comes with every this-many-th normal zombie.
    List<Ref<SceneObject>> bossEnemy;  ///< The first waits, hidden, in the map.
    List<PropItem> mustFall;           ///< What the level's first deaths drop, in order.

    // Never read in play.
    int levelID = 0;
    int enemyCount = 0;

    /// The first weapon among the first three drops, which clearing the level unlocks; or NULL_.
    WeaponsType rewardWeapon() const;

    // For filling a table from code.

    /// Pads `mustFall` with empty drops up to that length.
    void OnPaseMustFall(int length);
    /// Sets the drops from `startIndex` on whose place is a multiple of `index`. A step of 0 changes nothing.
    void OnPaseMustFall(int startIndex, int index, PropType propType);
    void OnPaseMustFall(int startIndex, int index, WeaponsType weaponsType);

    static void describe(Description<LevelConfig>& d);

private:
    void setEvery(int start, int step, PropItem drop);
};

}  // namespace ZiroruVirudSpace
