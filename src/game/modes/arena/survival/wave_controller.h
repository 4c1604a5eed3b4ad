#pragma once

#include "game/modes/arena/arena_controller.h"

namespace SurvivalSpace {

/// Runs the survival arena: endless timed waves, each followed by a break once its last zombie is dead, and the two
/// arrows that guide the player. The spawn points "Sphere (1)" to "Sphere (4)" are its children, one for each area.
class SurLvCtrl : public ArenaController<SurLvCtrl> {
public:
    static constexpr float kBreakSeconds = 10;

    /// A kind of zombie that comes in place of some of a wave's regular ones.
    struct SpecialEnemy {
        Ref<SceneObject> enemy;  ///< Its template.
        int every = 0;  ///< It takes the place of each such regular zombie of the wave: 5 is the fifth, tenth...
        static void describe(Description<SpecialEnemy>& d);
    };

    /// One wave.
    struct EnemyConfig {
        int lvID = 0;                           ///< Its number, from 1.
        int enemyMax = 0;                       ///< No regular zombie comes while this many are alive.
        float lvTime = 0;                       ///< Seconds.
        int bornEnemyFrequency = 0;             ///< Zombies per second and spawn point.
        List<Ref<SceneObject>> bornEnemyTrans;  ///< The spawn points.
        bool isDoubleBorn = false;              ///< All of them spawn each second, instead of a random one.
        List<Ref<SceneObject>> lvShows;         ///< Shown when the break before it begins.
        Ref<SceneObject> openDoor;              ///< What the guide arrow points at from then on.
        List<SpecialEnemy> specials;            ///< The first that falls due takes a regular zombie's place.
        // Never read in play.
        List<Ref<SceneObject>> lvHides;
        static void describe(Description<EnemyConfig>& d);
    };

    List<EnemyConfig> enemyConfig;       ///< The last wave repeats for ever.
    Ref<SceneObject> enemy;              ///< The regular zombie's template.
    Ref<SceneObject> enemy_JingYing_01;  ///< The elite's.
    Ref<SceneObject> doorYinDaoUI;       ///< The arrow on the ground that points at the next door.
    Ref<SceneObject> enemyDaoUI;         ///< The arrow on the HUD that points at a zombie out of view.
    std::string guiMsg;
    float preparationTime = kBreakSeconds;  ///< Seconds of the break still to run.

    EnemyConfig nowLV;                   ///< A copy of the wave being played, whose time counts down.
    List<Ref<SceneObject>> doorYinDaoS;  ///< The doors to point at, first to last.
    Ref<SceneObject> shaoPao;            ///< The tower whose upgrade panel is open.
    int chapingLV = 0;                   ///< Breaks begun.
    bool endGameADS = true;              ///< The next tick of a break is its first.
    int k = 0;                           ///< Regular zombies toward the next elite.
    int waveSpawns = 0;                  ///< Regular zombies of this wave so far, the special ones among them.

    // Never read in play.
    int guiTxtSize = 30;
    Ref<SceneObject> succeedPanel;

    static void describe(Description<SurLvCtrl>& d);

private:
    void onFirstRun() override;
    void onFrame() override { EnemyInScence(); }
    void onLateFrame() override { pointAtDoor(); }
    void onInterfacePass() override;
    void reportVisit() override;

    Routine Lv();
    void tickWave();
    void tickBreak();
    void beginBreak();
    void revealNextArea();
    void loadNextWave();
    void spawnAt(SceneObject& wanted);
    SceneObject& nextRegular();
    SceneObject& openPointFor(SceneObject& wanted) const;

    Routine TextMovingShow();
    void EnemyInScence();
    void pointAtDoor();
};

}  // namespace SurvivalSpace
