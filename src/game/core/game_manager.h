#pragma once

#include "engine/scene/object_list.h"
#include "game/core/manager_vars.h"
#include "game/core/singleton.h"

namespace BaseMonoManager {

/// The hub of a scene: what the hero modes share while they run, the rules of progress, and the saving of it.
class GameManager : public BaseMonoManger<GameManager> {
public:
    GameType GameMode = GameType::GTA_GAME;
    Ref<SceneObject> player;  ///< The live hero.
    bool gamePause = false;   ///< A timed run's intro is playing.
    bool isLayzer = false;    ///< The super laser is on.
    bool isdrive = false;     ///< The hero rides the mech.
    bool isFly = false;
    bool wuDiTime = false;  ///< A boost is running. It protects nobody.
    Ref<SceneObject> IS;    ///< The mech within reach.

    // Written by the aim layer.
    Vec3 outPoint{0};         ///< Where the aim ray hits.
    Ref<SceneObject> outPos;  ///< The locked target.
    bool isLoackEnemy = false;
    bool lockSecoundUI = false;  ///< The laser hides the lock marker.
    Ref<SceneObject> outEnemy;   ///< A target for the energy ball.

    int lv = 0;                    ///< The mission panel's level.
    bool isStaratMession = false;  ///< A mission's batch of enemies has been spawned.

    ObjectList enemyList;  ///< An arena shares its own list into this one.
    ObjectList carList;
    ObjectList liaoJiList;  ///< Wingman drones.

    ManagerVars& Vars();

    /// Takes over the chosen mode, and resets health, experience and the wanted level.
    void InitGame();
    /// 1 or more is damage, which a wingman takes in the hero's place; 0 or less heals.
    void HPChange(int change);
    /// These two rise by at most one level a call.
    void ExpChange(int change);
    void CirValeChange(int change);
    int GetCoin() { return Vars().playerConfig.coin; }
    /// Adds a gain, or pays a cost if it is covered.
    bool GetCoin(int coinChange);
    void NewSkillUnClock(int skillID);

    void AddEnemy(Ref<SceneObject> enemy) { enemyList.addOnce(enemy); }
    void RemoveEnemy(Ref<SceneObject> enemy) { enemyList.remove(enemy); }
    void AddCar(Ref<SceneObject> car) { carList.addOnce(car); }
    void RemoveCar(Ref<SceneObject> car) { carList.remove(car); }
    /// The oldest, or nothing.
    Ref<SceneObject> GetEnemy() const { return enemyList.empty() ? nullptr : enemyList[0]; }
    Ref<SceneObject> GetCar();
    Ref<SceneObject> GetZhunXingEnemy() const { return outEnemy; }
    /// Nearest to the hero first.
    void ArrEnemyLists() { sortByDistance(enemyList); }
    void ArrCarLists() { sortByDistance(carList); }

    /// Reads and writes the saved progress.
    void GetAchive();
    void SetAchive();

    static void describe(Description<GameManager>& d);

private:
    void onCreate() override { GetAchive(); }
    void onEnable() override { start(keepSaving()); }
    void onDisable() override { SetAchive(); }
    void onPause(bool) override { SetAchive(); }
    void onQuit() override { SetAchive(); }

    Routine keepSaving();
    void sortByDistance(ObjectList& list) const;

    ManagerVars* vars = nullptr;  ///< It outlives every scene.
};

/// Short for GameManager::Instance().Vars().
inline ManagerVars& vars() {
    return GameManager::Instance().Vars();
}

}  // namespace BaseMonoManager

using BaseMonoManager::GameManager;
using BaseMonoManager::vars;
