// What the main hero does besides moving: it starts the run, earns achievements, and reports to ads and analytics.

#include "game/core/game_manager.h"
#include "game/heroes/main_hero/mover.h"
#include "game/services/ads_front.h"

namespace BaseMonoManager::Player {
namespace {

constexpr int kFirstGameAchievement = 0;
constexpr int kFirstMinuteAchievement = 1;
constexpr float kInterstitialPeriod = 60;

bool inMissions() {
    return ManagerVars::GetManagerVars().gameType == GameType::MISSION_GAME;
}

}  // namespace

void PlayerMove::onCreate() {
    GameManager::Instance().InitGame();
    vars().achievementInfos[kFirstGameAchievement].isFinish = true;
}

void PlayerMove::onDestroy() {
    // In missions the hero's destruction sends nothing; a pause or quit still does.
    if (!inMissions()) reportPlay();
}

Routine PlayerMove::LookAudio() {
    for (;;) {
        co_await wait(kInterstitialPeriod);
        // isShiPin starts true, so the achievement is set after the first 60 seconds, and later
        // rounds only ask for the ad.
        if (std::exchange(isShiPin, false)) vars().achievementInfos[kFirstMinuteAchievement].isFinish = true;
        Vexlo_ADS_GOOGLE::Instance().ADSInterstitialShow("无");
    }
}

Routine PlayerMove::PlayerCountTime() {
    for (;;) {
        co_await wait(1);
        ++playTime;
    }
}

void PlayerMove::reportPlay() {
    // Pause, quit and destruction can all lead here. The first to do so sends the only report,
    // with the play time up to then.
    if (std::exchange(isTongJi, true)) return;
    const ManagerVars& config = ManagerVars::GetManagerVars();
    const std::string key = nameOf(config.gameType) + (inMissions() ? "当前任务关卡" : "当前游玩时间");
    // Missions report their level, other modes the seconds played, so 95 seconds put 95 after the
    // prefix.
    const std::string summary = fmt::format("摘要：{}", inMissions() ? config.storyGameLV : playTime);
    Vexlo_ADS_GOOGLE::Instance().QuilbyStatistics("其他模式游玩统计", 1, {{key, summary}});
}

}  // namespace BaseMonoManager::Player
