#pragma once

#include "game/modes/mode_controller.h"

namespace GunsModeSpace {

/// Runs the sniper mode's levels, and holds what its parts share: the coins, the live zombies and the scope.
class GunLvCtrl : public ModeController<GunLvCtrl> {
public:
    enum class EnemyBornType {
        根据生成点依次生成,  ///< At the spawn points in turn: the only kind that spawns.
        随机生成点生成,      ///< At a random one.
        同时生成,            ///< At all of them at once.
    };

    struct LevelConfig {
        float startime = 0;             ///< Seconds for which zombies come.
        Ref<SceneObject> enemyBornPos;  ///< Its children are the spawn points.
        List<Ref<SceneObject>> normalEnemy;
        List<Ref<SceneObject>> eliteEnemy;
        int normalMaxCount = 0;            ///< Nothing spawns while this many normal zombies live.
        int teGanMaxCount = 0;             ///< No elite spawns while this many of the special kinds live.
        float enemyFrequence = 0;          ///< Seconds between spawns.
        float enemyWavaTime = 0;           ///< Seconds that a wave lasts.
        float enemyWavaFrequenceTime = 0;  ///< Seconds between waves.
        int eliteEnemyBorn = 0;            ///< An elite follows every this many spawns.
        EnemyBornType enemyBornType = EnemyBornType::根据生成点依次生成;

        // Never read in play.
        int levelID = 0;
        std::string mession;
        int enemyMax = 0;
        int enemyCount = 0;

        static void describe(Description<LevelConfig>& d);
    };

    int coin = 100;  ///< The mode's own purse, which is never saved.
    int score = 0;
    Ref<SceneObject> player;  ///< The rifle rig.
    Ref<SceneObject> jane;    ///< The protected character.

    // How many zombies of each kind live.
    int putongCount = 0;  ///< Normal ones and bosses.
    int papaCount = 0;    ///< Crawlers.
    int nahanCount = 0;   ///< Screamers.
    int nvWuCount = 0;    ///< Ranged ones.
    int tanKeCount = 0;   ///< Tanks.
    int boomCount = 0;    ///< Exploders.

    // The scope.
    bool isBreathe = false;        ///< It is open.
    bool islenBreathe = false;     ///< The aim is idle.
    float lenBreathe = 0;          ///< Degrees by which it sways.
    float lenBreathe_time = 0.5f;  ///< Seconds that one sway takes.
    Ref<SceneObject> lenUI;        ///< Its overlay.
    Ref<SceneObject> playerModel;  ///< The rifle that shows while it is closed.
    float lenSize = 0;             ///< Its field of view, in degrees.
    Vec3 posLen{0};                ///< The point under its crosshair.

    // The levels.
    bool GameStart = false;  ///< One is running.
    int lvID = 0;            ///< The current row of the table; row 0 is never played.
    List<LevelConfig> levelConfig;
    float prepareime = 0;   ///< Seconds of quiet before each fight.
    std::string _charList;  ///< The alphabet of the zombies' names.

    /// Moves on to the next level, which runs once `GameStart` is set.
    void InitLevel();
    /// Registers a zombie under a name of its own: "E_" and the name of its marker.
    void AddEnemy(Ref<SceneObject> go);
    void RemoveEnemy(Ref<SceneObject> go);
    /// The registered zombies that are nearer to a point than `radius`, oldest first.
    List<Ref<SceneObject>> enemiesWithin(float radius, const Vec3& point) const;
    /// A delayed call that outlives its caller, but not the scene.
    void ActionInvokeDelay(std::function<void()> callBack, float duration) { callLater(duration, std::move(callBack)); }

    /// Zooms to twenty times the slider's value.
    void ChangeLenSize(float sliderValue);
    static int magnification(float sliderValue);
    /// Opens or closes the scope, on whatever shows under the pointer.
    void ChangIsOpenLen();
    void toggleScopeAt(Vec2 screenPoint);
    void LenStationChange(const Vec3& point);
    void OpenLen() { openScopeOn(posLen); }
    void CloseLen();
    void ReflshDis();
    /// Reads `posLen` and its distance off the crosshair.
    void takeAimPoint();

    static void describe(Description<GunLvCtrl>& d);

private:
    void onFirstRun() override;
    void onFrame() override;
    void reportVisit() override;

    void announceLevel() const;
    void EnemyInfo();
    void winLevel();
    void EnemyUIShow() const;

    void BornEnemy();
    void restBetweenWaves(const LevelConfig& level);
    void spawnNormal(const LevelConfig& level);
    void spawnEliteIfDue(const LevelConfig& level);
    void spawnOneOf(const List<Ref<SceneObject>>& templates) const;
    Routine EnemyHole();
    std::string drawName() const;

    void openScopeOn(const Vec3& point);

    float _forevetLevel = 0;  ///< The level number that the player sees; it counts on past the table's end.
    float _prepareime = 0;    ///< Seconds left, like the next four.
    float _startime = 0;
    float _enemyFrequence = 0;
    float _enemyWavaTime = 0;
    float _enemyWavaFrequenceTime = 0;
    List<Ref<SceneObject>> _bornEnemyTrans;
    int _bornEnemyTransID = 0;   ///< The spawn point whose turn it is.
    int _eliteEnemyCountID = 0;  ///< Spawns since the last elite.
    List<std::string> _nameList;
    bool isFirestAppearNormalEnemy = true;
    bool isHole = false;   ///< The spawn cue is resting.
    float refleshDis = 0;  ///< Seconds until the aim point is read again.
};

/// The HUD's root, below which the mode finds its panels, texts and markers.
SceneObject& hudRoot();

}  // namespace GunsModeSpace
