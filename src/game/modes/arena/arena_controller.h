#pragma once

#include "engine/canvas/label.h"
#include "engine/scene/object_list.h"
#include "game/core/game_manager.h"
#include "game/services/ads_front.h"

/// Minutes and seconds in a colour tag, such as "<Color=red>01:15</Color>". It never goes below zero.
std::string countdownText(std::string_view color, float seconds);

/// The base of an arena's director, which lives for one scene. It keeps the live zombies, counts the play time, and
/// reports the visit once, when the scene or the player's attention ends.
template <class T>
class ArenaController : public BaseMonoManger<T> {
public:
    ObjectList _enemyList;  ///< The live zombies, oldest first. GameManager's `enemyList` is another name for it.
    Ref<Label> timerShow;
    Ref<Label> enemyShow;
    int playTime = 0;       ///< Seconds.
    int life = 0;           ///< Not lives left: the player's deaths.
    bool isTongJi = false;  ///< The visit has been reported.

    void AddEnemy(Ref<SceneObject> go) { _enemyList.addOnce(go); }
    void RemoveEnemy(Ref<SceneObject> go) { _enemyList.remove(go); }

    static void describe(Description<ArenaController>& d) {
        SETTINGS(d, timerShow, enemyShow);
        STATE(d, _enemyList, playTime, life, isTongJi);
    }

protected:
    /// For the first run.
    void openArena() {
        GameManager::Instance().enemyList.share(_enemyList);
        playCount = this->start(PlayTimeCount());
    }

    /// Calls `report`.
    virtual void reportVisit() = 0;
    static void report(const std::string& event, const std::map<std::string, int>& figures) {
        Analytics::Details details;
        for (const auto& [key, figure] : figures) details[key] = "摘要：" + std::to_string(figure);
        Vexlo_ADS_GOOGLE::Instance().QuilbyStatistics(event, 1, details);
    }

    void onCreate() override {}
    void onDestroy() override { reportOnce(); }
    void onQuit() override { reportOnce(); }
    void onPause(bool) override {
        playCount.stop();
        reportOnce();
    }

private:
    Routine PlayTimeCount() {
        for (;;) {
            co_await wait(1);
            ++playTime;
        }
    }

    void reportOnce() {
        if (!std::exchange(isTongJi, true)) reportVisit();
    }

    Task playCount;
};

/// A shown clone of `zombie` that stands on the spawn point, as its child.
void spawnZombie(const SceneObject& zombie, SceneObject& point);
