#pragma once

#include "engine/canvas/label.h"
#include "engine/scene/object_list.h"
#include "game/services/ads_front.h"

/// Minutes and seconds in a colour tag, such as "<Color=red>01:15</Color>". It never goes below zero.
std::string countdownText(std::string_view color, float seconds);

/// A shown clone of `zombie` that stands on the spawn point, as its child.
void spawnZombie(const SceneObject& zombie, SceneObject& point);

/// The base of a zombie mode's director, which lives for one scene. It keeps the live zombies, counts the play time,
/// and reports the visit once, when the scene or the player's attention ends.
template <class T>
class ModeController : public BaseMonoManger<T> {
public:
    static constexpr int kAdPauseTicks = 30;

    ObjectList _enemyList;  ///< The live zombies, oldest first.
    Ref<Label> timerShow;
    Ref<Label> enemyShow;
    int playTime = 0;                ///< Seconds.
    bool isTongJi = false;           ///< The visit has been reported.
    int chaPinTime = kAdPauseTicks;  ///< Ticks of 2 s until a level's end may show an interstitial.

    static void describe(Description<ModeController>& d) {
        SETTINGS(d, timerShow, enemyShow);
        STATE(d, _enemyList, playTime, isTongJi, chaPinTime);
    }

protected:
    void countPlayTime(int stepSeconds) { playCount = this->start(PlayTimeCount(stepSeconds)); }

    /// One frame of a clock on the HUD.
    void countDown(float& secondsLeft, std::string_view color) {
        timerShow->text = countdownText(color, secondsLeft);
        secondsLeft -= frameTime();
    }

    /// Runs `chaPinTime` down, for a mode that calls `showAdIfDue`.
    Routine ChaPinPlay() {
        for (;;) {
            if (chaPinTime > 0) {
                co_await wait(1);
                --chaPinTime;
            }
            co_await wait(1);
        }
    }

    void showAdIfDue() {
        if (chaPinTime > 0) return;
        chaPinTime = kAdPauseTicks;
        Vexlo_ADS_GOOGLE::Instance().ADSInterstitialShow("无");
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
    Routine PlayTimeCount(int stepSeconds) {
        for (;;) {
            co_await wait(static_cast<float>(stepSeconds));
            playTime += stepSeconds;
        }
    }

    void reportOnce() {
        if (!std::exchange(isTongJi, true)) reportVisit();
    }

    Task playCount;
};
