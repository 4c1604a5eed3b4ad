#pragma once

#include "game/modes/arena/arena_controller.h"
#include "game/modes/arena/virud/level_config.h"

namespace ZiroruVirudSpace {

/// Runs the arena's cycle of ten levels: the countdowns, the waves, what dead zombies leave behind, and slow motion.
class ZiroruVirudLvCtrl : public ArenaController<ZiroruVirudLvCtrl> {
public:
    using LevelConfig = ZiroruVirudSpace::LevelConfig;
    using EnemyBornType = ZiroruVirudSpace::EnemyBornType;
    using PropItem = ZiroruVirudSpace::PropItem;

    static constexpr int kLevelCount = 10;

    List<LevelConfig> levelConfig;  ///< Row 0 is not played.
    float prepareime = 0;           ///< Seconds from the brief to the fight.
    int lvID = 0;                   ///< The current row.
    int shaoPaoHave = 0;            ///< Charges of the sentry gun ...
    int heiDongHave = 0;            ///< ... and of the black hole.

    bool GameStart = false;  ///< From the brief's end until the level is cleared.
    int playLevel = 0;       ///< Levels begun.
    int timeSpeed = 0;       ///< Scaled seconds of slow motion left.

    const LevelConfig& level() const { return levelConfig[lvID]; }

    /// Moves on to the next level, which then waits for `GameBegin`.
    void InitLevel();
    void GameBegin() { GameStart = true; }
    /// The drop for one death: the level's next forced one, and after those a random one now and then.
    void DieFallGameObject(Vec3 pos);
    /// Lays a stain that fades in, and later out.
    void InitBlood(Vec3 pos);
    /// Starts slow motion, or starts its count again.
    void BullectTime();

    static void describe(Description<ZiroruVirudLvCtrl>& d);

private:
    void onFirstRun() override;
    void onFrame() override;
    void onDisable() override;
    void reportVisit() override;

    void advanceLevel();
    void finishLevel();
    Routine SpeedUpTime();

    void BornEnemy();
    void runWave();
    void awaitNextWave();

    void drop(const PropItem& item, Vec3 pos);
    Routine fadeStain(Ref<SceneObject> stain);

    // Seconds left of the row's times of the same names.
    float _prepareime = 0;
    float _startime = 0;
    float _enemyFrequence = 0;
    float _enemyWavaTime = 0;
    float _enemyWavaFrequenceTime = 0;

    List<Ref<SceneObject>> _bornEnemyTrans;  ///< The level's spawn points.
    List<PropItem> mustFall;                 ///< Its forced drops that are still to come.

    // These three run on from level to level.
    int _bornEnemyTransID = 0;
    int _eliteEnemyCountID = 0;  ///< Normal zombies since the last elite.
    int downGift = 0;            ///< Deaths since the last random drop.
};

}  // namespace ZiroruVirudSpace

using ZiroruVirudSpace::ZiroruVirudLvCtrl;
